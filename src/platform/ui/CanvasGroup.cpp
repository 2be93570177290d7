/*
 * Works out how far the groups on an object and above it fade and lock it. With() applies one
 * group to a state coming down from the parents, while GroupStateOf() climbs from the object and
 * needs no such state.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"

namespace platform {

void CanvasGroup::Inspect(FieldReport& report) const {
    report.Field("alpha", alpha);
    report.Field("interactable", interactable);
    report.Field("blocksRaycasts", blocksRaycasts);
}

GroupState GroupState::With(const CanvasGroup& group) const {
    // The incoming state is dropped whole, not just its alpha.
    if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
    return {alpha * group.alpha, interactable && group.interactable, blocksRaycasts && group.blocksRaycasts};
}

GroupState GroupStateOf(const GameObject& object) {
    // Multiplying and and-ing commute, so the chain can be folded from the bottom up; a
    // group that ignores its parents ends the climb.
    GroupState state;
    for (const GameObject* go = &object; go; go = go->ParentObject()) {
        bool stop = false;
        for (const auto& c : go->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            // Disabled groups and those about to be destroyed have no effect, and their
            // ignoreParentGroups does not end the climb either.
            if (!group || !group->enabled() || group->IsDestroyPending()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            // The climb ends only after this object's remaining components are folded in.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

}  // namespace platform
