/*
 * Keeps one flag up to date from the enter and exit calls of its own volume, which Awake narrows
 * to trigger pairs.
 */
#include "interaction/BetweenInteractablesTrigger.h"

#include "platform/scene/FieldReport.h"
#include "platform/physics/Collider.h"

void BetweenInteractablesTrigger::Awake() {
    if (auto* volume = GetComponent<platform::Collider>()) volume->SetOverlapsTriggersOnly(true);
}

void BetweenInteractablesTrigger::OnTriggerEnter(platform::Collider& other) {
    // Solid colliders are turned away here too, so the flag does not depend on the filter set in
    // Awake.
    if (other.isTrigger()) IsTouchingOtherInteractableTrigger = true;
}

void BetweenInteractablesTrigger::OnTriggerExit(platform::Collider& other) {
    if (other.isTrigger()) IsTouchingOtherInteractableTrigger = false;
}

void BetweenInteractablesTrigger::Inspect(platform::FieldReport& out) const {
    out.Field("IsTouchingOtherInteractableTrigger", IsTouchingOtherInteractableTrigger);
}
