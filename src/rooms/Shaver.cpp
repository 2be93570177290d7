/*
 * Loops the buzz between pick-up and drop; OnDrag stops the loop held in shaverSound before
 * replacing that handle with a new one.
 */
#include "rooms/Shaver.h"

#include "platform/scene/FieldReport.h"
#include "rooms/BathroomSound.h"

void Shaver::OnDrag() {
    bathroom_sound::StopLooping(shaverSound, &SceneSound::Shaver);
    shaverSound = bathroom_sound::PlayLooping(&SceneSound::Shaver);
}

void Shaver::OnDrop(bool) { bathroom_sound::StopLooping(shaverSound, &SceneSound::Shaver); }

void Shaver::Inspect(platform::FieldReport& out) const { out.Field("playing", shaverSound != nullptr); }
