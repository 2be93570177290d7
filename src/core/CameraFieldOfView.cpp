/*
 * Overrides the main camera's field of view once, on waking; an aspect of exactly minRatio changes
 * nothing.
 */
#include "core/CameraFieldOfView.h"

#include "platform/camera/Camera.h"

void CameraFieldOfView::Awake() {
    platform::Camera* camera = platform::Camera::main();
    if (camera && camera->aspect() > minRatio) camera->fieldOfView = static_cast<float>(fieldOfView);
}
