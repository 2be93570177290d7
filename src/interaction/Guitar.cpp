/*
 * Fits the wearable's hand pose to the arm it is put on and keeps the wearer's isWearingGuitar
 * mark. The scene's pose is saved once, by Start or by OnWearing if that comes sooner, and later
 * poses are worked out from the saved copy. Both wearing calls need characterWhoWearsThis to be
 * set when they run.
 */
#include "interaction/Guitar.h"

#include "characters/Character.h"
#include "core/GameManager.h"
#include "interaction/InteractableWearable.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"

void Guitar::Start() {
    if (!interactableWearable) interactableWearable = GetComponent<InteractableWearable>();
    TakeHandPose();
}

void Guitar::TakeHandPose() {
    // After a wearing on the left the fields hold the mirrored pose; saving them again would turn
    // the next pose the wrong way.
    if (poseTaken || !interactableWearable) return;
    rightHandPosition = interactableWearable->PositionOnWearingHand;
    rightHandRotation = interactableWearable->RotationOnWearingHand;
    poseTaken = true;
}

void Guitar::OnWearing() {
    if (!interactableWearable) interactableWearable = GetComponent<InteractableWearable>();
    Character* wearer = interactableWearable ? interactableWearable->characterWhoWearsThis : nullptr;
    if (!wearer) return;
    // The pose is applied after this call: mirror it across the hand for the left hand.
    TakeHandPose();
    const bool left = interactableWearable->bodyPart == CharacterBodyPart::LEFTARM;
    interactableWearable->PositionOnWearingHand =
        left ? platform::Vector3(-rightHandPosition.x, rightHandPosition.y, rightHandPosition.z) : rightHandPosition;
    // A mirror across x keeps the x angle and negates the other two: (10, 20, 30) becomes (10,
    // -20, -30).
    interactableWearable->RotationOnWearingHand =
        left ? platform::Vector3(rightHandRotation.x, -rightHandRotation.y, -rightHandRotation.z) : rightHandRotation;
    // Both hands go to the guitar; the hand it was given to already holds it.
    for (InteractableWearable* held : {wearer->LeftHandInteractable, wearer->RightHandInteractable})
        if (held && held != interactableWearable) held->ReleaseFromWearing(false);
    // Set after the hands are freed, because another guitar let go there clears this same mark in
    // its OnReleaseFromWearing.
    wearer->isWearingGuitar = true;
    const SceneSound* sounds = SceneSound::instance();
    GameManager* manager = GameManager::instance();
    if (sounds && sounds->GuitarChord && manager && manager->soundKit)
        manager->soundKit->PlayClip(sounds->GuitarChord, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

void Guitar::OnReleaseFromWearing() {
    Character* wearer = interactableWearable ? interactableWearable->characterWhoWearsThis : nullptr;
    if (wearer) wearer->isWearingGuitar = false;
}
