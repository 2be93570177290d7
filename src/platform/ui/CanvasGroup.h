// CanvasGroup: fades and locks a whole UI subtree. Alphas multiply down the hierarchy; a group
// that is not interactable makes every control under it ignore the pointer; a group that does
// not block raycasts lets the pointer pass through its graphics to what lies behind.
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the alpha and flags of groups above from reaching this subtree.
    bool ignoreParentGroups = false;

    void Inspect(FieldReport& report) const override;
};

// The combined effect of the groups on a UI object and its parents.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // This state after applying a group found on a child object.
    GroupState With(const CanvasGroup& group) const;
};

}  // namespace platform

namespace platform {
class GameObject;
// The groups' combined state on `object` (its own groups and its parents').
GroupState GroupStateOf(const GameObject& object);
}  // namespace platform
