// The sound kit: fixed channels with the free-source rule, plays that reset their source, and
// the sound and music switches.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kits/SoundKit.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/TestWorld.h"

using namespace platform;
using KivvoKit::SoundKit;
using KivvoKit::SoundKitChannel;
using testing_support::WorldTest;

namespace {

// Drives SoundKit with a null audio backend and checks which source each play lands on, what state
// a play leaves that source in, and how the two switches mute channels and notify listeners. The
// fixture installs the backend and then creates a new kit for each test. Tests play the short or
// long clip and step the world, since playback moves on only with those steps, then read the
// sources directly. One test builds its own kit on the plain world fixture, because it has to
// change the channel lengths before the kit fills them.
AudioClip MakeClip(const std::string& name, float seconds) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = 8000;
    // The sample count sets the length: 0.5 s gives 4000 samples and 4 s gives 32000.
    clip.samples.assign(static_cast<std::size_t>(seconds * 8000.0f), platform::AudioClip::ToPcm(0.25f));
    return clip;
}

// Hears the preference events.
class PreferenceListener : public Component {
public:
    std::vector<bool> heard;
    void OnChanged(bool value) { heard.push_back(value); }
};

class SoundKitTest : public WorldTest {
protected:
    void SetUp() override {
        // With the null backend these tests need no output device, yet sources still advance and
        // end as the world steps.
        AudioSystem::Of(world.engine()).UseNullBackend();
        kit = world.Create("Kit")->AddComponent<SoundKit>();
    }
    AudioClip shortClip = MakeClip("pop", 0.5f);
    AudioClip longClip = MakeClip("tune", 4.0f);
    SoundKit* kit = nullptr;
};

}  // namespace

TEST_F(SoundKitTest, OnCreationTheKitHearsAndFillsItsChannelsWithIdleSources) {
    // The object was created as "Kit", so this name shows that the kit renames its own object.
    EXPECT_EQ(kit->gameObject()->name, "AudioListener");
    ASSERT_NE(kit->audioListener, nullptr);
    EXPECT_EQ(kit->gameObject()->GetComponent<AudioListener>(), kit->audioListener);
    ASSERT_EQ(kit->musicChannels.size(), 2u);
    ASSERT_EQ(kit->sfxChannels.size(), 4u);
    ASSERT_EQ(kit->voiceChannels.size(), 1u);
    // The set shows that no source serves two channels: 2 music + 4 effects + 1 voice must leave 7
    // different pointers.
    std::set<AudioSource*> distinct;
    for (auto* channel : {&kit->musicChannels, &kit->sfxChannels, &kit->voiceChannels}) {
        for (AudioSource* source : *channel) {
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->gameObject(), kit->gameObject());
            EXPECT_FALSE(source->isPlaying());
            EXPECT_FALSE(source->mute);
            EXPECT_FALSE(source->playOnAwake);
            distinct.insert(source);
        }
    }
    EXPECT_EQ(distinct.size(), 7u);
}

TEST_F(WorldTest, SceneSettingsChooseTheChannelLengths) {
    AudioSystem::Of(world.engine()).UseNullBackend();
    GameObject* holder = world.Create("Kit");
    // The object stays inactive while the lengths change, so the kit first fills its channels at
    // SetActive(true) and uses 6 and 0 instead of its defaults of 4 and 1.
    holder->SetActive(false);
    auto* kit = holder->AddComponent<SoundKit>();
    kit->sfxChannels.resize(6);
    kit->voiceChannels.resize(0);
    holder->SetActive(true);
    EXPECT_EQ(kit->sfxChannels.size(), 6u);
    for (AudioSource* source : kit->sfxChannels) EXPECT_NE(source, nullptr);
    // An empty channel is reported in the log, and playing on it returns null, so callers that
    // allow such a setting must check the result.
    EXPECT_TRUE(world.log().Contains("voice channel has no sources"));
    EXPECT_EQ(kit->PlayClip(nullptr, SoundKitChannel::VOICE_CHANNEL), nullptr);
}

TEST_F(SoundKitTest, AFifthEffectWithFourSourcesCutsOffSourceZero) {
    std::vector<AudioSource*> used;
    // No time passes between these plays, so all four sources are still busy when the fifth effect
    // arrives. With none free, the kit falls back to index 0 and replaces its clip, while source 1
    // keeps its own.
    for (int i = 0; i < 4; ++i) used.push_back(kit->PlayClip(&longClip));
    used.push_back(kit->PlayClip(&shortClip));
    EXPECT_EQ(used, (std::vector<AudioSource*>{kit->sfxChannels[0], kit->sfxChannels[1], kit->sfxChannels[2],
                                               kit->sfxChannels[3], kit->sfxChannels[0]}));
    EXPECT_EQ(kit->sfxChannels[0]->clip, &shortClip);
    EXPECT_EQ(kit->sfxChannels[1]->clip, &longClip);
}

TEST_F(SoundKitTest, TheFirstIdleSourceInArrayOrderIsFree) {
    kit->PlayClip(&shortClip);
    kit->PlayClip(&longClip);
    kit->PlayClip(&longClip);
    world.StepSeconds(0.6f);  // the short one on source 0 has ended
    // Finding a free source does not reserve it: the next PlayClip takes this same source 0.
    // Sources 0, 1 and 2 are then busy, which leaves index 3.
    EXPECT_EQ(kit->FindFreeAudioSource(SoundKitChannel::SFX_CHANNEL), kit->sfxChannels[0]);
    kit->PlayClip(&longClip);
    EXPECT_EQ(kit->FindFreeAudioSource(SoundKitChannel::SFX_CHANNEL), kit->sfxChannels[3]);
}

TEST_F(SoundKitTest, EachChannelPlaysOnItsOwnSources) {
    // Pairs each channel with the array it must use, through a pointer to member. The last row
    // casts 7, which is none of the named channels, and expects it to fall back to the effects
    // sources.
    const struct {
        SoundKitChannel channel;
        std::vector<AudioSource*> SoundKit::*sources;
    } cases[] = {{SoundKitChannel::MUSIC_CHANNEL, &SoundKit::musicChannels},
                 {SoundKitChannel::SFX_CHANNEL, &SoundKit::sfxChannels},
                 {SoundKitChannel::VOICE_CHANNEL, &SoundKit::voiceChannels},
                 {static_cast<SoundKitChannel>(7), &SoundKit::sfxChannels}};
    for (const auto& c : cases) {
        AudioSource* source = kit->PlayClip(&longClip, c.channel);
        EXPECT_EQ(source, (kit->*c.sources)[0]) << static_cast<int>(c.channel);
        // Stopping frees the source again. The last row also uses the effects array, and would get
        // index 1 if the earlier effect were still playing.
        source->Stop();
    }
}

TEST_F(SoundKitTest, TheEatingVoiceCutsOffTheOpenMouthVoice) {
    AudioClip openMouth = MakeClip("open-mouth", 2.0f);
    AudioClip eating = MakeClip("eating", 1.0f);
    AudioSource* first = kit->PlayClip(&openMouth, SoundKitChannel::VOICE_CHANNEL);
    world.StepSeconds(0.5f);
    AudioSource* second = kit->PlayClip(&eating, SoundKitChannel::VOICE_CHANNEL);
    // The voice channel has a single source, so the new voice takes it over 0.5 s into the old one
    // and starts at time 0.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->clip, &eating);
    EXPECT_NEAR(second->time(), 0.0f, 1e-4f);
}

TEST_F(SoundKitTest, PlayClipResetsLoopPitchAndVolumeAndStartsFromTheBeginning) {
    AudioSource* source = kit->FindFreeAudioSource(SoundKitChannel::SFX_CHANNEL);
    kit->PlayClip(&longClip, source);
    // These are set after PlayClip because PlayClip itself resets them. At pitch 2, half a second
    // of stepping moves the position to about 1 s, well past the 0.5 checked below.
    source->loop = true;
    source->pitch = 2.0f;
    source->volume = 0.3f;
    world.StepSeconds(0.5f);
    ASSERT_GT(source->time(), 0.5f);

    EXPECT_EQ(kit->PlayClip(&shortClip, source), source);
    EXPECT_EQ(source->clip, &shortClip);
    EXPECT_FALSE(source->loop);
    EXPECT_EQ(source->pitch, 1.0f);
    EXPECT_EQ(source->volume, 1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.0f, 1e-4f);
    // The short clip lasts 0.5 s at pitch 1, so 0.6 s is enough to end it. A loop flag left over
    // from before would keep it playing.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(source->isPlaying());  // not looping any more
}

TEST_F(SoundKitTest, PlayingNoClipLeavesTheSourceFree) {
    AudioSource* source = kit->PlayClip(&longClip);
    // A null clip stops what the source was playing, so the search finds it idle again.
    kit->PlayClip(nullptr, source);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(kit->FindFreeAudioSource(SoundKitChannel::SFX_CHANNEL), source);
}

TEST_F(SoundKitTest, APausedSourceReplaysFromTheStart) {
    AudioSource* source = kit->PlayClip(&longClip);
    world.StepSeconds(1.0f);
    source->Pause();
    // Play on a paused AudioSource resumes where it was held, so the kit has to rewind the source
    // for a replay to begin at 0 instead of 1 s.
    kit->PlayClip(&longClip, source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.0f, 1e-4f);
}

TEST_F(SoundKitTest, TheSwitchesMuteTheirChannelsOnly) {
    // Both switches start on, and each row differs from the one before in one switch, so the four
    // rows visit every combination with one toggle each.
    const struct {
        bool sound, music;
    } cases[] = {{false, true}, {false, false}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        if (kit->GetSoundPreference() != c.sound) kit->ToggleSoundPreference();
        if (kit->GetMusicPreference() != c.music) kit->ToggleMusicPreference();
        for (AudioSource* s : kit->musicChannels) EXPECT_EQ(s->mute, !c.music) << c.sound << c.music;
        for (AudioSource* s : kit->sfxChannels) EXPECT_EQ(s->mute, !c.sound) << c.sound << c.music;
        // Voices follow the sound switch, not the music switch.
        for (AudioSource* s : kit->voiceChannels) EXPECT_EQ(s->mute, !c.sound) << c.sound << c.music;
    }
}

TEST_F(SoundKitTest, ALoopStartedWhileSoundIsOffIsHeardFromWhereItGotTo) {
    kit->ToggleSoundPreference();
    AudioSource* tap = kit->PlayClip(&shortClip, kit->FindFreeAudioSource(SoundKitChannel::SFX_CHANNEL));
    // The loop flag goes on after PlayClip, which would have cleared it. Then 0.8 s into a 0.5 s
    // loop leaves the position at 0.3 s.
    tap->loop = true;
    world.StepSeconds(0.8f);  // past the clip's end: the loop has wrapped
    EXPECT_TRUE(tap->mute);
    EXPECT_TRUE(tap->isPlaying());
    const float before = tap->time();
    EXPECT_NEAR(before, 0.3f, 0.05f);

    kit->ToggleSoundPreference();
    EXPECT_FALSE(tap->mute);
    EXPECT_TRUE(tap->isPlaying());
    // Muting silences the source without pausing it, and unmuting neither restarts nor moves it.
    EXPECT_FLOAT_EQ(tap->time(), before);
}

TEST_F(SoundKitTest, ToggleRaisesTheNewValueToItsOwnListenersOnly) {
    auto* sound = world.Create("SoundButton")->AddComponent<PreferenceListener>();
    auto* music = world.Create("MusicButton")->AddComponent<PreferenceListener>();
    kit->onSoundPreferenceChanged.Add<&PreferenceListener::OnChanged>(sound);
    kit->onMusicPreferenceChanged.Add<&PreferenceListener::OnChanged>(music);
    kit->ToggleSoundPreference();
    kit->ToggleSoundPreference();
    kit->ToggleMusicPreference();
    // Sound starts on, so two toggles deliver false and then true. The music listener hears only
    // its own single change.
    EXPECT_EQ(sound->heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(music->heard, (std::vector<bool>{false}));
}

TEST_F(SoundKitTest, WithDebugEachToggleListsItsListeners) {
    auto* a = world.Create("SoundButton")->AddComponent<PreferenceListener>();
    auto* b = world.Create("Settings")->AddComponent<PreferenceListener>();
    kit->onMusicPreferenceChanged.Add<&PreferenceListener::OnChanged>(a);
    kit->onMusicPreferenceChanged.Add<&PreferenceListener::OnChanged>(b);
    kit->ToggleMusicPreference();
    EXPECT_FALSE(world.log().Contains("Preference Event"));

    kit->debugSoundKit = true;
    // Music was already switched off above, so this second toggle reports True. Sound is toggled
    // for the first time and reports False, with an empty list because nothing listens to it.
    kit->ToggleMusicPreference();
    kit->ToggleSoundPreference();
    EXPECT_TRUE(world.log().Contains("<color=green>Music Preference Event: Now is True</color>\n"
                                     "List of Delegates Listening:\n"
                                     " ---> SoundButton (PreferenceListener)\n"
                                     " ---> Settings (PreferenceListener)\n"
                                     "End of Delegates List"));
    EXPECT_TRUE(world.log().Contains("<color=green>Sound Preference Event: Now is False</color>\n"
                                     "List of Delegates Listening:\n"
                                     "End of Delegates List"));
}
