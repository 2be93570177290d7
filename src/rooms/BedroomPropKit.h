// BedroomPropKit: the two things every bedroom tap toy does: a clip on the sound-effect
// channel and tap stars under the finger.
#pragma once

namespace platform {
class AudioClip;
class PointerEventData;
}  // namespace platform

class SceneSound;

namespace bedroom_props {

// Plays `clip` of the scene's clip table on a free source of the sound-effect channel.
void PlaySfx(const platform::AudioClip* SceneSound::*clip);
// Tap stars at the finger's screen point.
void TapStarsAt(const platform::PointerEventData& eventData);

}  // namespace bedroom_props
