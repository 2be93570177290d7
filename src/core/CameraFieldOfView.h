// CameraFieldOfView: on very wide screens (wider than minRatio) sets the main camera's vertical
// field of view to a chosen value; narrower screens keep theirs.
#pragma once

#include "platform/scene/Component.h"

class CameraFieldOfView : public platform::Component {
public:
    float minRatio = 2.0f;
    int fieldOfView = 35;

protected:
    void Awake() override;
};
