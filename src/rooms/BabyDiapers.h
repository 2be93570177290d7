// BabyDiapers: the pack of diapers kept in the diaper bag. Let go on the baby's head, the baby
// gets the diaper the pack shows and the pack takes the baby's old one, with stars and a happy
// sound; let go on anyone else or on nothing, it hops back into the bag.
#pragma once

#include "characters/OutfitType.h"
#include "interaction/DragAndDropEvents.h"
#include "interaction/InteractableWithCharacter.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class BabyDiapers : public InteractableWithCharacter, public IWhileDragAndDropEvents {
public:
    static constexpr float kVoiceDelay = 0.5f;  // seconds after the dressing wiggle starts
    static constexpr float kJumpPower = 1.0f;
    static constexpr float kJumpSeconds = 0.4f;

    // Scene settings.
    OutfitType outfitType = OutfitType::DIAPER2;
    platform::GameObject* Diaper1 = nullptr;
    platform::GameObject* Diaper2 = nullptr;
    platform::GameObject* Diaper3 = nullptr;
    platform::Transform* diaperBag = nullptr;

    ::Interactable* interactable = nullptr;  // its own, taken when first active

    void OnDraggingOverCharacter(Character*) override {}
    void OnDraggingExitCharacter(Character*) override {}
    bool OnReleasedOnCharacter(Character* character) override;
    void OnDrag() override {}
    void OnDrop(bool isCaptured) override;

    void UpdateView();
    void BackToCluster();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void JumpBackToBag();
};
