#include "platform/audio/SdlAudioBackend.h"

#include <cstdlib>
#include <cstring>

#include <SDL.h>

namespace platform {
namespace {

// The ring holds up to 340 ms; the device callback keeps at most 100 ms queued, and after a
// hitch drops back to 35 ms behind the game.
constexpr int kRingFrames = 16384;
constexpr int kTargetLatencyFrames = 1680;
constexpr int kMaxLatencyFrames = 4800;
constexpr int kDeviceBufferFrames = 1024;

}  // namespace

SdlAudioBackend::SdlAudioBackend() : ring(kRingFrames, kTargetLatencyFrames, kMaxLatencyFrames) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& reason) {
    // SDL's dummy driver "opens" fine but nothing is heard: treat it as no device.
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && std::strcmp(driver, "dummy") == 0) {
        reason = "SDL_AUDIODRIVER=dummy";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return nullptr;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    if (!current || std::strcmp(current, "dummy") == 0) {
        reason = "only the dummy driver is available";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceBufferFrames;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts if the hardware wants another format.
    backend->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (backend->device == 0) {
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(backend->device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);  // waits for a running callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Submit(const float* stereo, int frames) { ring.Write(stereo, frames); }

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    backend->ring.Read(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform
