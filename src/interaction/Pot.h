// Pot: the cooking pot as a serving vessel: it pours its stew onto plates, a serving each, and
// the kitchen tap washes it out. It starts empty.
#pragma once

#include "interaction/IServingEvents.h"
#include "platform/scene/Component.h"

class CookedDish;
class InteractableServing;

class Pot : public platform::Component, public IServingEvents {
public:
    // Scene setting: the stew and its servings.
    CookedDish* cookedDishInstance = nullptr;
    InteractableServing* interactableServing = nullptr;

    void OnServedContent() override;
    // Has content again while the stew holds one or two servings (nothing calls it).
    void Refill();
    // Washes the stew out with a puff of smoke.
    void CleanContent();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
};
