/*
 * Enters the content role on its entity and reports the name of what the slot holds, or an empty
 * name for none.
 */
#include "interaction/InteractableContainer.h"

#include "interaction/Interactable.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"

void InteractableContainer::FillRoleProperty(::Interactable& entity) { entity.interactableContainer = this; }

void InteractableContainer::Inspect(platform::FieldReport& out) const {
    const platform::GameObject* held = content.Get();
    out.Field("content", held ? held->name : std::string());
}
