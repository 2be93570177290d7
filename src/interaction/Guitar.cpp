#include "interaction/Guitar.h"

#include "characters/Character.h"
#include "core/GameManager.h"
#include "interaction/InteractableWearable.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"

void Guitar::Start() {
    if (!interactableWearable) interactableWearable = GetComponent<InteractableWearable>();
}

void Guitar::OnWearing() {
    if (!interactableWearable) interactableWearable = GetComponent<InteractableWearable>();
    Character* wearer = interactableWearable ? interactableWearable->characterWhoWearsThis : nullptr;
    if (!wearer) return;
    // Both hands go to the guitar; the hand it was given to already holds it.
    for (InteractableWearable* held : {wearer->LeftHandInteractable, wearer->RightHandInteractable})
        if (held && held != interactableWearable) held->ReleaseFromWearing(false);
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
