/*
 * Starts foam, open mouth and brushing sound when the brush is over a head, and ends all three
 * when it leaves. Foam and sound have separate guards, so repeated calls restart neither.
 */
#include "rooms/Bathroom_ToothBrush.h"

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/FieldReport.h"
#include "rooms/BathroomSound.h"

void Bathroom_ToothBrush::OnDraggingOverCharacter(Character* character) {
    if (ToothbrushParticles && !ToothbrushParticles->isPlaying()) {
        ToothbrushParticles->Play();
        // Opened only as the foam starts, not on each call.
        if (character && character->characterAnimation) character->characterAnimation->SetMouthVisible(true);
    }
    if (!isPlayingSound) {
        toothbrushSound = bathroom_sound::PlayLooping(&SceneSound::BrushingTeeth);
        // Set even if no source came back, so the sound is not tried again until the brush has
        // left the head.
        isPlayingSound = true;
    }
}

void Bathroom_ToothBrush::OnDraggingExitCharacter(Character* character) {
    if (ToothbrushParticles) ToothbrushParticles->Stop();
    bathroom_sound::StopLooping(toothbrushSound, &SceneSound::BrushingTeeth);
    isPlayingSound = false;
    if (character && character->characterAnimation) character->characterAnimation->SetMouthVisible(false);
}

void Bathroom_ToothBrush::Inspect(platform::FieldReport& out) const {
    out.Field("isPlayingSound", isPlayingSound);
    out.Field("foaming", ToothbrushParticles && ToothbrushParticles->isPlaying());
}
