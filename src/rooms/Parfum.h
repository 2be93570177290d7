// Parfum: the perfume bottle sprays a sweet mist while it is carried.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

class Parfum : public platform::Component, public IWhileDragAndDropEvents {
public:
    platform::GameObject* Particles = nullptr;  // scene setting

    void OnDrag() override;
    void OnDrop(bool isCaptured) override;

protected:
    void Start() override;
};
