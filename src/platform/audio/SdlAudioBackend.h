// SdlAudioBackend: a real output device through SDL2 (float32 stereo, 48 kHz). The game
// thread's mix goes into an AudioRing; SDL's callback thread only copies out of the ring, so it
// never allocates or waits on a lock.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioRing.h"

namespace platform {

class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kSampleRate = 48000;

    // Opens the default device; on failure returns null and says why in `reason`.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& reason);
    ~SdlAudioBackend() override;

    const char* Name() const override { return "sdl"; }
    int SampleRate() const override { return kSampleRate; }
    bool WantsOutput() const override { return true; }
    void Submit(const float* stereo, int frames) override;

private:
    SdlAudioBackend();
    static void Callback(void* self, unsigned char* stream, int bytes);

    AudioRing ring;
    unsigned int device = 0;
};

}  // namespace platform
