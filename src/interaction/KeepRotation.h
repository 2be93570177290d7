// KeepRotation: keeps its object upright in the world whatever its parent does.
#pragma once

#include "platform/scene/Component.h"

class KeepRotation : public platform::Component {
protected:
    void Update() override;
};
