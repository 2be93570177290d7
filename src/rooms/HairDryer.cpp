/*
 * Loops a sound from drag to drop, keeping its source in hairDryerSound.
 */
#include "rooms/HairDryer.h"

#include "platform/scene/FieldReport.h"
#include "rooms/BathroomSound.h"

void HairDryer::OnDrag() {
    // Stops the loop already held before its pointer is overwritten below.
    bathroom_sound::StopLooping(hairDryerSound, &SceneSound::HairDryer);
    hairDryerSound = bathroom_sound::PlayLooping(&SceneSound::HairDryer);
}

void HairDryer::OnDrop(bool) { bathroom_sound::StopLooping(hairDryerSound, &SceneSound::HairDryer); }

void HairDryer::Inspect(platform::FieldReport& out) const { out.Field("playing", hairDryerSound != nullptr); }
