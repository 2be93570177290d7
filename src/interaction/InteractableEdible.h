// InteractableEdible: food. Held before a grown-up's or a child's head it opens the mouth and
// plays the character's open-mouth voice once per hover; let go on the head it flies into the
// mouth in 0.5 s while the character eats, and is then used up (back to its pile, or shrinking
// away and growing back where it started). The baby and the cat refuse food.
#pragma once

#include "interaction/InteractableWithCharacter.h"

namespace platform {
class AudioSource;
}  // namespace platform

class InteractableEdible : public InteractableWithCharacter {
public:
    static constexpr float kEatSeconds = 0.5f;
    // Where the food flies to, from the mouth: a little above and towards the viewer, so it
    // vanishes in front of the face rather than inside the head.
    static constexpr float kMouthLift = 0.2f;
    static constexpr float kMouthTowardsViewer = 0.35f;

    bool allowToEat = true;  // false for food that is not ready (raw pasta)
    ::Interactable* interactable = nullptr;
    Character* eatingCharacter = nullptr;  // the last character it was held against
    bool isBusy = false;                   // being eaten
    platform::AudioSource* openMouthSource = nullptr;  // the open-mouth voice of this hover

    void OnDraggingOverCharacter(Character* character) override;
    void OnDraggingExitCharacter(Character* character) override;
    bool OnReleasedOnCharacter(Character* character) override;
    void EatEdible();
    void DisposeEdible();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
    void FillRoleProperty(::Interactable& entity) override;
};
