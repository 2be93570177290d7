// BathroomSound: the sound calls the bathroom's things share: a one-shot clip of the clip
// table on a channel, and a looping clip on a source borrowed from the sound-effect channel,
// which only its borrower stops. The kit may lend a busy source to another clip when its
// channel is full; a borrower then finds its clip gone and leaves that source alone.
#pragma once

#include "kits/SceneSound.h"
#include "kits/SoundKitChannel.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

class RoomController;

namespace bathroom_sound {

using Clip = const platform::AudioClip* SceneSound::*;

// Plays `clip` of the clip table once; nothing when the kit or the clip is missing.
void PlayOnce(Clip clip, KivvoKit::SoundKitChannel channel = KivvoKit::SoundKitChannel::SFX_CHANNEL);
// Loops `clip` on a free sound-effect source and, with a room, lets the room fade it with its
// view. Returns the source, or none when nothing can play.
platform::AudioSource* PlayLooping(Clip clip, RoomController* room = nullptr);
// Stops a source PlayLooping gave for `clip` (unless the kit has lent it to another clip since),
// takes it off the room's list and forgets it. Safe with no source.
void StopLooping(platform::AudioSource*& source, Clip clip, RoomController* room = nullptr);

}  // namespace bathroom_sound
