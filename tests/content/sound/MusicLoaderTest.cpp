// Music made in the background: the frames go on while a track is being made, the music cycle
// starts a track the moment it is ready, and once everything is in the cycle runs as usual.
#include <gtest/gtest.h>

#include "content/sound/MusicLoader.h"
#include "content/sound/SoundLibrary.h"
#include "core/GameManager.h"
#include "core/SceneController.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "support/TestWorld.h"
#include "TinySounds.h"

using content::MusicLoader;
using content::SoundLibrary;
using namespace sound_test;

namespace {

class MusicLoaderTest : public testing_support::WorldTest {
protected:
    void TearDown() override {
        // Never leave a worker waiting behind a gate.
        for (int i = 0; i < 3; ++i) TrackGate(i).Open();
        if (library) library->WaitForAll();
        for (int i = 0; i < 3; ++i) TrackGate(i).Close();
    }

    // A game manager with its sound kit and a scene controller whose tracks come from `lib`.
    void BuildScene(SoundLibrary& lib) {
        kit = world.Create("SoundKit")->AddComponent<KivvoKit::SoundKit>();
        GameObject* holder = world.Create("GameManager");
        holder->SetActive(false);
        holder->AddComponent<GameManager>()->soundKit = kit;
        holder->SetActive(true);
        GameObject* sceneHolder = world.Create("SceneController");
        sceneHolder->SetActive(false);
        scene = sceneHolder->AddComponent<SceneController>();
        MusicLoader::Attach(*scene, lib);
        sceneHolder->SetActive(true);
        world.Step();
    }

    bool AnyMusicPlaying() const {
        for (const platform::AudioSource* s : kit->musicChannels)
            if (s->isPlaying()) return true;
        return false;
    }

    void ExpectPlayingFromTheStart(int track) {
        EXPECT_EQ(scene->actualMusicNumber, track);
        ASSERT_NE(scene->backgroundMusic, nullptr);
        EXPECT_EQ(scene->backgroundMusic->clip, &library->music()[static_cast<std::size_t>(track)]);
        EXPECT_TRUE(scene->backgroundMusic->isPlaying());
        EXPECT_LT(scene->backgroundMusic->time(), 0.02f);
    }

    using GameObject = platform::GameObject;
    std::unique_ptr<SoundLibrary> library;
    KivvoKit::SoundKit* kit = nullptr;
    SceneController* scene = nullptr;
};

}  // namespace

TEST_F(MusicLoaderTest, ATrackAskedForBeforeItIsReadyStartsWhenItIsReadyAndTheFramesNeverWait) {
    library = std::make_unique<SoundLibrary>(SoundLibrary::Options{.threads = 2, .catalogue = &GatedCatalogue()});
    library->WaitForEffects();
    BuildScene(*library);
    ASSERT_NE(scene->GetComponent<MusicLoader>(), nullptr);

    // No track yet: the game runs on in silence.
    world.Step(60);
    EXPECT_EQ(scene->actualMusicNumber, -1);
    EXPECT_EQ(scene->Musics, (std::vector<const platform::AudioClip*>{nullptr, nullptr, nullptr}));
    EXPECT_FALSE(AnyMusicPlaying());

    TrackGate(0).Open();
    library->WaitFor(library->music()[0]);
    world.Step();
    ExpectPlayingFromTheStart(0);

    // The first track ends while the second is still being made: the cycle waits on it.
    world.StepSeconds(library->music()[0].length() + 0.2f);
    EXPECT_EQ(scene->actualMusicNumber, 0);
    EXPECT_FALSE(AnyMusicPlaying());

    TrackGate(1).Open();
    library->WaitFor(library->music()[1]);
    world.Step();
    ExpectPlayingFromTheStart(1);

    // With everything in, the loader steps aside and the cycle keeps its own time.
    TrackGate(2).Open();
    library->WaitForAll();
    world.Step();
    EXPECT_FALSE(scene->GetComponent<MusicLoader>()->enabled());
    world.StepSeconds(library->music()[1].length());
    EXPECT_EQ(scene->actualMusicNumber, 2);
    EXPECT_EQ(scene->Musics[2], &library->music()[2]);
}

TEST_F(MusicLoaderTest, TracksReadyBeforeTheSceneAreGivenToItDirectly) {
    library = std::make_unique<SoundLibrary>(SoundLibrary::Options{.threads = 2, .catalogue = &TinyCatalogue()});
    library->WaitForAll();
    BuildScene(*library);
    EXPECT_EQ(scene->GetComponent<MusicLoader>(), nullptr);
    EXPECT_EQ(scene->Musics, (std::vector<const platform::AudioClip*>{&library->music()[0], &library->music()[1],
                                                                      &library->music()[2]}));
    ExpectPlayingFromTheStart(0);
}
