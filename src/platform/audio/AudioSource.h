// AudioSource: plays one clip at a time. Its play position advances with game time (scaled
// delta time x pitch), so a clip plays for length / pitch seconds of game time and then stops,
// unless it loops; play state is read on the game thread and does not depend on the output
// device. Muting silences the source but it keeps playing, so unmuting is heard from wherever
// the sound has got to. Disabling or destroying the source stops it.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSystem;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClip* clip = nullptr;
    float pitch = 1.0f;  // playback rate: 2 plays twice as fast and an octave up; <= 0 holds still
    bool loop = false;
    float volume = 1.0f;  // 0..1, settable any time (fades are tweens on this field)
    bool mute = false;
    bool playOnAwake = false;  // starts playing each time the source is enabled

    // Plays the clip: from the start when already playing, from where it was when paused,
    // and from the position set by SetTime (else the start) when stopped.
    void Play();
    // Stops and rewinds to the start.
    void Stop();
    // Holds the position; isPlaying reads false until UnPause or Play.
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    // Play position in seconds of the clip.
    float time() const;
    // Moves the play position, clamped to the clip; works playing, paused or stopped.
    void SetTime(float seconds);

    void Inspect(FieldReport& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    // Clip frames advanced per second of game time at this pitch.
    double Rate() const;

    AudioSystem* system = nullptr;  // the system this source is registered with, while enabled
    double position = 0.0;          // in clip frames
    bool playing = false;
    bool paused = false;
};

}  // namespace platform
