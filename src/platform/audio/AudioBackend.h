// AudioBackend: where mixed sound goes. The AudioSystem mixes on the game thread once per frame
// and hands the stereo frames to its back end; the back end never touches sources or clips.
// Two back ends: SdlAudioBackend (a real output device) and NullAudioBackend (no sound; the
// sources still advance with game time, so play state is the same either way).
#pragma once

namespace platform {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A short name for logs and dumps ("sdl", "null").
    virtual const char* Name() const = 0;
    // Output frames per second, usually 48000.
    virtual int SampleRate() const = 0;
    // False when nothing would be heard; the system then skips mixing and only advances time.
    virtual bool WantsOutput() const = 0;
    // Takes `frames` interleaved stereo float frames (-1..1) covering this game frame.
    virtual void Submit(const float* stereo, int frames) = 0;
};

}  // namespace platform
