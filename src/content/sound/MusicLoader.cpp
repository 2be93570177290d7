/*
 * Copies pointers to finished tracks into the scene controller's list, in the library's order.
 * Attach makes the first pass; if work remains, it adds a component whose Update repeats the pass
 * and restarts the music cycle when the track it needs has arrived.
 */
#include "content/sound/MusicLoader.h"

#include "content/sound/SoundLibrary.h"
#include "core/SceneController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"

namespace content {

void MusicLoader::Attach(SceneController& controller, SoundLibrary& library) {
    const bool libraryDone = library.Update();
    controller.Musics.assign(library.music().size(), nullptr);
    // Having every track is not enough to stop here: while the library is busy, the loader is
    // still needed to keep calling its Update.
    if (FillReady(controller, library) && libraryDone) return;
    controller.gameObject()->AddComponent<MusicLoader>()->library = &library;
}

bool MusicLoader::FillReady(SceneController& controller, const SoundLibrary& library) {
    bool all = true;
    for (std::size_t i = 0; i < controller.Musics.size() && i < library.music().size(); ++i) {
        const platform::AudioClip& track = library.music()[i];
        // The controller gets a pointer to the library's own clip, so the library must outlive its
        // use. Filled slots are left alone.
        if (!controller.Musics[i] && library.IsReady(track)) controller.Musics[i] = &track;
        // The loop goes on after a missing track, so later ones that are ready are not held back.
        all = all && controller.Musics[i];
    }
    return all;
}

void MusicLoader::Update() {
    if (!library) return;
    const bool libraryDone = library->Update();
    SceneController* controller = GetComponent<SceneController>();
    // The test for an empty list also protects the remainder below from a division by zero.
    if (!controller || controller->Musics.empty()) return;
    const bool allTracks = FillReady(*controller, *library);
    // The cycle stops on a missing track; once that track is in, it goes on from there.
    const int next = (controller->actualMusicNumber + 1) % static_cast<int>(controller->Musics.size());
    const platform::AudioSource* playing = controller->backgroundMusic;
    // A playing track is never interrupted. With three tracks, the one after number 2 is (2 + 1) %
    // 3 = 0.
    if (controller->Musics[static_cast<std::size_t>(next)] && !(playing && playing->isPlaying())) controller->PlayMusic();
    if (allTracks && libraryDone) SetEnabled(false);
}

void MusicLoader::Inspect(platform::FieldReport& out) const {
    int ready = 0;
    if (library)
        for (const platform::AudioClip& track : library->music()) ready += library->IsReady(track) ? 1 : 0;
    out.Field("tracksReady", ready);
}

}  // namespace content
