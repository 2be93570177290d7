// AudioListener: the ear of the scene. The overall volume and the global pause belong to the
// listener, as in common engines, and are read and set through it statically; they live in the
// current engine's AudioSystem, so each engine (a test's or the game's) has its own.
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class AudioListener : public Component {
public:
    // Overall volume 0..1 applied to every source (the mixer's master volume).
    static float volume();
    static void SetVolume(float value);
    // While paused, every source holds its position and nothing is heard.
    static bool pause();
    static void SetPause(bool value);

    void Inspect(FieldReport& out) const override;
};

}  // namespace platform
