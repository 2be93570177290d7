// TinySounds: small sound catalogues for the library, cache and music tests: a few short clips
// that take no time to make, and music whose tracks wait behind gates the test opens, so a
// test decides exactly when each track is ready.
#pragma once

#include <condition_variable>
#include <mutex>

#include "content/sound/Instruments.h"
#include "content/sound/Noise.h"
#include "content/sound/SoundCatalogue.h"
#include "platform/audio/AudioClip.h"

namespace sound_test {

inline content::Signal Beep() {
    content::Signal s(0.05f);
    content::AddBell(s, 0.0f, 880.0f, 0.03f, 0.5f);
    return content::Finish(std::move(s));
}

inline content::Signal Hiss() {
    content::Signal s(0.08f);
    content::AddNoise(s, 0.0f, content::NoiseBurst{.held = 0.05f, .seed = 7});
    return content::Finish(std::move(s));
}

inline content::Signal Tune(float hz) {
    content::Signal s(0.3f);
    content::AddMarimba(s, 0.0f, hz, 0.5f);
    s.Truncate(content::ToFrames(0.3f));
    return content::FinishLoop(std::move(s));
}

// Holds a worker until the test opens it.
class Gate {
public:
    void Wait() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return open; });
    }
    void Open() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
    void Close() {
        std::lock_guard lock(mutex);
        open = false;
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

inline Gate& TrackGate(int track) {
    static Gate gates[3];
    return gates[track];
}

inline content::Signal GatedTune0() { TrackGate(0).Wait(); return Tune(440.0f); }
inline content::Signal GatedTune1() { TrackGate(1).Wait(); return Tune(550.0f); }
inline content::Signal GatedTune2() { TrackGate(2).Wait(); return Tune(660.0f); }

// Three effects and three quick tracks.
inline const content::SoundCatalogue& TinyCatalogue() {
    static const content::SoundCatalogue catalogue{
        .generatorVersion = 7,
        .effects = {{"Beep", Beep}, {"Hiss", Hiss}, {"Beep2", Beep}},
        .music = {{"Music_0", [] { return Tune(440.0f); }}, {"Music_1", [] { return Tune(550.0f); }},
                  {"Music_2", [] { return Tune(660.0f); }}},
    };
    return catalogue;
}

// The same effects; each track is made only once its gate is open.
inline const content::SoundCatalogue& GatedCatalogue() {
    static const content::SoundCatalogue catalogue{
        .generatorVersion = 7,
        .effects = TinyCatalogue().effects,
        .music = {{"Music_0", GatedTune0}, {"Music_1", GatedTune1}, {"Music_2", GatedTune2}},
    };
    return catalogue;
}

// What the library must hold for a recipe: its samples made here, serially, in 16 bits.
inline std::vector<std::int16_t> SerialPcm(const content::EffectRecipe& recipe) {
    platform::AudioClip clip;
    clip.SetSamples(recipe.make().samples());
    return clip.samples;
}

}  // namespace sound_test
