// Pot: the cooking pot as a serving vessel: it pours stew onto plates once the stove has made
// some, and the kitchen tap washes it out. It starts empty.
#pragma once

#include "interaction/IServingEvents.h"
#include "platform/scene/Component.h"

class InteractableServing;

class Pot : public platform::Component, public IServingEvents {
public:
    // The stew and its servings; set by the kitchen's cooking when there is one.
    platform::Component* cookedDishInstance = nullptr;
    InteractableServing* interactableServing = nullptr;

    void OnServedContent() override;
    // Has content again while the stew holds two servings or fewer (nothing calls it).
    void Refill();
    // Washes the stew out with a puff of smoke.
    void CleanContent();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
};
