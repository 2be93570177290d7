// Jug: a jug of milk or juice that pours three glasses, showing half full after the first and
// empty after the third; the kitchen tap fills it again.
#pragma once

#include "interaction/IServingEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}  // namespace platform

class InteractableServing;

class Jug : public platform::Component, public IServingEvents {
public:
    static constexpr int kServings = 3;

    platform::GameObject* JugContent = nullptr;  // scene setting: the liquid
    InteractableServing* interactableServing = nullptr;
    int numServings = 0;

    void OnServedContent() override;
    // Full again, when it holds two servings or fewer.
    void Refill();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void ShowContent(float level);
};
