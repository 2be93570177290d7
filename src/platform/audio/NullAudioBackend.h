// NullAudioBackend: no output device. Nothing is mixed or heard; sources still play, advance
// and stop with game time, which is what tests and machines without sound rely on.
#pragma once

#include "platform/audio/AudioBackend.h"

namespace platform {

class NullAudioBackend final : public AudioBackend {
public:
    static constexpr int kSampleRate = 48000;

    const char* Name() const override { return "null"; }
    int SampleRate() const override { return kSampleRate; }
    bool WantsOutput() const override { return false; }
    void Submit(const float*, int) override {}
};

}  // namespace platform
