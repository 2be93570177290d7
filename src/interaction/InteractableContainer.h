// InteractableContainer: the one-slot content holder of a pan or a plate: what lies in it now
// (a fried egg, a sandwich). A second AddContent replaces the first.
#pragma once

#include "interaction/InteractableRole.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

class InteractableContainer : public InteractableRole {
public:
    void AddContent(platform::GameObject* obj) { content = obj; }
    void RemoveContent() { content = nullptr; }
    bool HasContent() const { return content.Get() != nullptr; }
    platform::GameObject* Content() const { return content.Get(); }

    void Inspect(platform::FieldReport& out) const override;

    // Weak: what lies in it may be used up and go elsewhere.
    platform::Ref<platform::GameObject> content;

protected:
    void FillRoleProperty(::Interactable& entity) override;
};
