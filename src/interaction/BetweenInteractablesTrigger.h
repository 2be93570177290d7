// BetweenInteractablesTrigger: the trigger volume around an interactable that tells whether it
// overlaps another one. A flag, not a count: any trigger entering sets it, any leaving clears it.
#pragma once

#include "platform/scene/Component.h"

class BetweenInteractablesTrigger : public platform::Component {
public:
    bool IsTouchingOtherInteractableTrigger = false;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void Inspect(platform::FieldReport& out) const override;

protected:
    // Only other triggers count, so the volume's pairs with solids are dropped before any shape test.
    void Awake() override;
};
