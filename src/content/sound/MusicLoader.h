// MusicLoader: gives the background tracks to the scene controller as the sound library
// finishes them, so the title never waits for the music. A track the cycle reaches before it
// is ready is left out (the controller skips a missing track without scheduling the next), and
// the loader starts the cycle again on it as soon as it is in: the music starts late, never
// glitches. Once every track is in, the loader switches itself off.
#pragma once

#include "platform/scene/Component.h"

class SceneController;

namespace content {

class SoundLibrary;

class MusicLoader : public platform::Component {
public:
    // Gives `controller` the tracks that are ready now (a null entry for each one still being
    // made) and, if any are missing or the library is still busy, adds a loader to the
    // controller's object.
    static void Attach(SceneController& controller, SoundLibrary& library);

    SoundLibrary* library = nullptr;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Update() override;

private:
    // Fills the controller's empty track slots that are ready; true if all are filled.
    static bool FillReady(SceneController& controller, const SoundLibrary& library);
};

}  // namespace content
