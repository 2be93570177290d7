// RaycastResult: what a raycaster found under a pointer.
#pragma once

#include "platform/core/MathUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;  // the object hit
    Ref<BaseRaycaster> module;   // the raycaster that hit it
    float distance = 0.0f;       // world units from the ray origin
    Vector3 worldPosition{0.0f};
    Vector3 worldNormal{0.0f, 0.0f, -1.0f};  // facing the ray
    Vector2 screenPosition{0.0f};

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace platform
