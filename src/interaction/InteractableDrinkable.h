// InteractableDrinkable: a cup or glass. Held at a character's mouth it is drunk down a percent
// a frame (the level visibly drops) until it is empty at 10; a jug or the tap fills it again with
// a drink it has a look for. A glass starts empty.
#pragma once

#include "interaction/DrinkTypes.h"
#include "interaction/InteractableWithCharacter.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class InteractableDrinkable : public InteractableWithCharacter {
public:
    static constexpr int kEmpty = 10;        // percent at or below which the glass is empty
    static constexpr int kFull = 100;
    static constexpr int kRefillBelow = 60;  // only a glass under this level takes a refill
    static constexpr float kRefillSeconds = 0.5f;

    // Scene settings.
    platform::Transform* contentGroup = nullptr;  // the liquid; its local Y scale is the level
    platform::GameObject* waterContent = nullptr;  // the liquid's look per drink, each optional
    platform::GameObject* juiceContent = nullptr;
    platform::GameObject* teaContent = nullptr;

    ::Interactable* interactable = nullptr;
    Character* drinkingCharacter = nullptr;
    DrinkTypes drinkType = DrinkTypes::NONE;
    bool isBusy = false;      // being refilled
    bool isDrinking = false;  // the drinking sound has started for this sip
    int drinkAmount = kEmpty;

    void OnDraggingOverCharacter(Character* character) override;
    void OnDraggingExitCharacter(Character* character) override;
    void Drink();
    // Fills the glass with `newDrink`; false while refilling or when it has no look for it.
    bool Refill(DrinkTypes newDrink);
    bool CanBeRefilled() const;
    void UpdateView();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
    void FillRoleProperty(::Interactable& entity) override;
};
