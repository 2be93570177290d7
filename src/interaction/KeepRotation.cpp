/*
 * Writes the identity world rotation on every update, replacing any turn inherited from the
 * parent.
 */
#include "interaction/KeepRotation.h"

#include "platform/scene/Transform.h"

void KeepRotation::Update() { transform()->SetRotation(platform::math::kIdentity); }
