// KitchenKit: what the kitchen's cooking things share: clips of the scene's clip table on the
// sound-effect channel, the looping sizzle of a pan or pot on the stove, and the smoke and
// sparkle effects shown over a thing on screen.
#pragma once

namespace platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform

class SceneSound;

namespace kitchen {

// Plays `clip` of the clip table on a free sound-effect source; the source, or none.
platform::AudioSource* PlaySfx(const platform::AudioClip* SceneSound::*clip);
// The same, looping.
platform::AudioSource* PlayLoop(const platform::AudioClip* SceneSound::*clip);
// Stops a loop this caller started and forgets it; a source since given to another clip is
// left alone.
void StopLoop(platform::AudioSource*& source, const platform::AudioClip* SceneSound::*clip);
// Smoke puffs where `over` is on screen.
void SmokeOver(const platform::Transform* over);
// Success sparkles `pixelsAbove` above where `over` is on screen.
void SparkleOver(const platform::Transform* over, float pixelsAbove);

}  // namespace kitchen
