// The rooms of the house: the room change with its pause and camera slide, the time report, the
// room sounds that fade with their room, and the music cycle.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestClip;

namespace {

// Plays the house in simulated time: each test asks for a room or music change, steps the world by
// fractions of a second and checks camera, visible rooms, game state and volumes. The fixture
// builds the scene controller on an inactive object, fills its room and music lists, and only then
// wakes it and runs one frame, so tests begin in room 1 with track 0 playing. Timings are checked
// on both sides of the one-second slide and the half-second fades. Several tests loop over cases
// in the same world, so a case starts where the one before it ended.
class SceneControllerTest : public testing_support::GameFixture {
protected:
    static constexpr int kRooms = 7;
    // Track lengths chosen unequal so that a wrong order or timer shows.
    std::array<AudioClip, 3> music{TestClip("Music0", 1.0f), TestClip("Music1", 1.5f), TestClip("Music2", 0.5f)};
    AudioClip tapWater = TestClip("Tap", 3.0f);

    Transform* eye = nullptr;
    SceneController* scene = nullptr;
    std::vector<RoomController*> rooms;
    RoomController* roomSeven = nullptr;  // a slot past the last room: never to be entered

    void SetUp() override {
        GameFixture::SetUp();
        eye = camera->transform();

        GameObject* holderScene = world.Create("SceneController");
        // Kept inactive until the lists are filled, so the controller does not wake to empty rooms
        // and tracks.
        holderScene->SetActive(false);
        scene = holderScene->AddComponent<SceneController>();
        // Runs one past the last room on purpose: rooms 0 to 6 are real, and number 7 fills the
        // slot behind them.
        for (int i = 0; i <= kRooms; ++i) {
            GameObject* room = world.Create("Room" + std::to_string(i));
            auto* controller = room->AddComponent<RoomController>();
            controller->RoomNumber = i;
            controller->RoomView = world.Create("View", room->transform())->transform();
            scene->RoomList[static_cast<std::size_t>(i)] = controller;
            if (i < kRooms) rooms.push_back(controller);
        }
        roomSeven = scene->RoomList[7];
        // The controller gets pointers into the fixture's array, so the clips must stay in place
        // for as long as it plays them.
        scene->Musics = {&music[0], &music[1], &music[2]};
        holderScene->SetActive(true);
        manager->SetGameState(GameState::Playing);
        // The controller's start runs in this frame; before it there is no first track to look at.
        world.Step();
    }

    // Walks the whole list, the extra slot included, in slot order. Expected values must therefore
    // be in ascending order, and a wrongly opened room 7 would show.
    std::vector<int> VisibleRooms() const {
        std::vector<int> visible;
        for (RoomController* r : scene->RoomList)
            if (r && r->RoomView->gameObject()->activeSelf()) visible.push_back(r->RoomNumber);
        return visible;
    }
    float CameraX() const { return eye->localPosition().x; }
};

}  // namespace

TEST_F(SceneControllerTest, ThePlaySceneStartsInRoomOneWithTheFirstTrack) {
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1});
    EXPECT_EQ(scene->actualMusicNumber, 0);
    ASSERT_NE(scene->backgroundMusic, nullptr);
    EXPECT_EQ(scene->backgroundMusic->clip, &music[0]);
    EXPECT_TRUE(scene->backgroundMusic->isPlaying());
}

TEST_F(SceneControllerTest, ARoomChangeEntersFirstPausesSlidesTheCameraInOneSecondAndResumes) {
    // The state goes back to Playing at the end, unless something else changed it meanwhile.
    const struct {
        bool titleOpenedDuringTheSlide;
        GameState after;
    } cases[] = {{false, GameState::Playing}, {true, GameState::GameTitle}};
    // The cases are chained: the first goes from room 1 to 2, the second from 2 to 3, so start
    // values are read afresh each time.
    for (const auto& c : cases) {
        manager->SetGameState(GameState::Playing);
        const int from = scene->actualRoom;
        const float fromX = CameraX();
        scene->ChangeRoom(+1);
        // No frame has passed yet: room numbers, pause and visibility must change within the call
        // itself, before the camera moves.
        EXPECT_EQ(scene->actualRoom, from + 1);
        EXPECT_EQ(scene->previousRoom, from);
        EXPECT_EQ(manager->gameState(), GameState::Paused);
        EXPECT_EQ(VisibleRooms(), (std::vector<int>{from, from + 1})) << "both rooms show during the slide";

        world.StepSeconds(0.25f);
        // A quarter of the way in time, in-out-quad gives 2 * 0.25 * 0.25 = 0.125, so the camera
        // has moved about 1.19 of the 9.5 units between rooms. The tolerance absorbs the frame
        // steps.
        EXPECT_NEAR(CameraX(), fromX + 9.5f * 0.125f, 0.3f) << "in-out-quad starts slowly";
        world.StepSeconds(0.25f);
        EXPECT_NEAR(CameraX(), fromX + 9.5f * 0.5f, 0.3f) << "in-out-quad is half way at half time";
        // The slide must still finish, but its end may not overwrite the title state with Playing.
        if (c.titleOpenedDuringTheSlide) manager->SetGameState(GameState::GameTitle);
        world.StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(CameraX(), static_cast<float>(from + 1) * 9.5f);
        EXPECT_EQ(VisibleRooms(), std::vector<int>{from + 1});
        EXPECT_EQ(manager->gameState(), c.after);
    }
}

TEST_F(SceneControllerTest, AChangeDuringTheSlideTakesOverAndLeavesOneRoomShowing) {
    // Scripts and keys can ask again before the arrows' second is up.
    const struct {
        int second;
        int endRoom;
    } cases[] = {{+1, 3}, {-1, 1}};
    for (const auto& c : cases) {
        scene->ChangeRoom(+1);
        world.StepSeconds(0.5f);
        scene->ChangeRoom(c.second);
        EXPECT_EQ(scene->actualRoom, c.endRoom);
        EXPECT_EQ(VisibleRooms().front(), 1) << "the first room stays in view until the camera is past";
        // Now 1.1 s after the first change but only 0.6 s after the second. If the first slide's
        // end still ran, the game would already be playing again.
        world.StepSeconds(0.6f);
        EXPECT_EQ(manager->gameState(), GameState::Paused) << "still sliding, by " << c.second;
        world.StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(CameraX(), static_cast<float>(c.endRoom) * 9.5f) << "by " << c.second;
        EXPECT_EQ(VisibleRooms(), std::vector<int>{c.endRoom}) << "by " << c.second;
        EXPECT_EQ(manager->gameState(), GameState::Playing) << "by " << c.second;

        // From room 3 this is a change by -2, from room 1 a change by 0.
        scene->ChangeRoom(1 - c.endRoom);  // back to room 1 for the next case
        world.StepSeconds(1.0f);
    }
}

TEST_F(SceneControllerTest, TheTimeReportCountsFromTheStartOfPlayThenFromEachChange) {
    // These two seconds lie before the count starts and must not appear in the report, which would
    // otherwise say 3.
    world.StepSeconds(2.0f);
    scene->StartCountingTime();  // play begins after the introduction
    world.StepSeconds(1.0f);
    scene->ChangeRoom(+1);
    EXPECT_EQ(scene->lastReportedRoom, 1) << "the room being left";
    EXPECT_NEAR(scene->lastReportedTimeSpent, 1.0f, 0.05f);
    // The slide takes the first of these four seconds; a count that began on arrival would report
    // 3.
    world.StepSeconds(4.0f);
    scene->ChangeRoom(+1);
    EXPECT_EQ(scene->lastReportedRoom, 2);
    EXPECT_NEAR(scene->lastReportedTimeSpent, 4.0f, 0.05f) << "the slide counts towards the new room";
}

TEST_F(SceneControllerTest, ADestroyedSceneControllerIsNotCalledBackBySlideOrFade) {
    // Sanitizer builds catch a late call into the freed component.
    scene->ChangeRoom(+1);
    // Starts the music fade as well, so both a slide and a fade are under way when their owner is
    // destroyed.
    scene->ChangeMusic(0);
    Object::Destroy(scene->gameObject());
    // Long enough for the one-second slide and the half-second fade to have ended, had they gone
    // on.
    world.StepSeconds(1.5f);
    EXPECT_EQ(manager->gameState(), GameState::Paused) << "the slide's end never ran";
    EXPECT_FALSE(Tween::IsTweening(TweenTarget(eye)));
}

TEST_F(SceneControllerTest, MinusOneInRoomZeroReportsTheTimeAndDoesNothingElse) {
    scene->ChangeRoom(-1);
    world.StepSeconds(1.0f);
    ASSERT_EQ(scene->actualRoom, 0);
    // Together with the second spent sliding in, this makes the 3 s expected below.
    world.StepSeconds(2.0f);

    scene->ChangeRoom(-1);
    EXPECT_EQ(scene->lastReportedRoom, 0);
    EXPECT_NEAR(scene->lastReportedTimeSpent, 3.0f, 0.05f);
    // The refused change still restarts the count, so the next report will not include these 3 s
    // again.
    EXPECT_FLOAT_EQ(scene->lastPlayingTimestamp, Time::time());
    EXPECT_EQ(scene->actualRoom, 0);
    // Still the room we came from; a refused change must not write room 0 here.
    EXPECT_EQ(scene->previousRoom, 1);
    EXPECT_EQ(manager->gameState(), GameState::Playing);
    EXPECT_FALSE(Tween::IsTweening(TweenTarget(eye)));
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
    EXPECT_EQ(VisibleRooms(), std::vector<int>{0});
}

TEST_F(SceneControllerTest, ARoomChangeOutsideRoomsZeroToSixIsRefused) {
    // The targets are 7, -1, 7, 7 and -1, reached by single steps and by jumps from inside the
    // range.
    const struct {
        int from;
        int delta;
    } cases[] = {{6, +1}, {0, -1}, {3, +4}, {5, +2}, {2, -3}};
    for (const auto& c : cases) {
        // Sets the room directly, without a slide, so each case stands alone and the game state
        // stays Playing.
        scene->actualRoom = c.from;
        scene->ChangeRoom(c.delta);
        EXPECT_EQ(scene->actualRoom, c.from) << c.from << " by " << c.delta;
        EXPECT_EQ(manager->gameState(), GameState::Playing) << c.from << " by " << c.delta;
        // Slot 7 holds a real room, so the refusal must come from the range and not from finding
        // the slot empty.
        EXPECT_FALSE(roomSeven->RoomView->gameObject()->activeSelf()) << c.from << " by " << c.delta;
    }
}

TEST_F(SceneControllerTest, ARoomSoundFadesOutWhenItsRoomIsLeftAndBackOnReturn) {
    AudioSource* tap = kit->FindFreeAudioSource(KivvoKit::SoundKitChannel::SFX_CHANNEL);
    kit->PlayClip(&tapWater, tap);
    // The steps of this test add up to 3.5 s, longer than the 3 s clip.
    tap->loop = true;
    rooms[1]->AddAudioSource(tap);

    scene->ChangeRoom(+1);
    // The slide ends about here, so the volume should have barely begun to drop. Half a second
    // more covers the whole fade.
    world.StepSeconds(1.0f);
    EXPECT_GT(tap->volume, 0.9f) << "the fade starts when the camera has arrived";
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(tap->volume, 0.0f);
    EXPECT_TRUE(tap->isPlaying()) << "silent, but still running";

    scene->ChangeRoom(-1);
    // Only half the slide has passed, yet the sound is back in full: the fade-in starts with the
    // change and does not wait for the camera as the fade-out does.
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(tap->volume, 1.0f);
    EXPECT_TRUE(tap->isPlaying());

    // Taken off the room's list while at full volume, so any later change in volume could come
    // only from a room that still holds it.
    rooms[1]->RemoveAudioSource(tap);
    scene->ChangeRoom(+1);
    world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(tap->volume, 1.0f) << "a removed sound is left alone";
}

TEST_F(SceneControllerTest, ARoomChangeLeavesFadesThatOthersRunOnARoomSound) {
    // The tap is being turned off: its owner fades it out over 3 s and then stops it.
    AudioSource* tap = kit->FindFreeAudioSource(KivvoKit::SoundKitChannel::SFX_CHANNEL);
    kit->PlayClip(&tapWater, tap);
    tap->loop = true;
    rooms[1]->AddAudioSource(tap);
    bool stoppedByOwner = false;
    // Belongs to the test, not to the room. Both fades write the same volume, so the checks look
    // at whether this one lives and completes, not at the volume in between.
    Tween ownerFade = Tween::To(
        tap, [tap] { return tap->volume; }, [tap](float v) { tap->volume = v; }, 0.0f, 3.0f);
    ownerFade.OnComplete([tap, &stoppedByOwner] {
        tap->Stop();
        stoppedByOwner = true;
    });

    scene->ChangeRoom(+1);
    world.StepSeconds(1.5f);  // room 1 has been left and its fade-out has run
    EXPECT_TRUE(ownerFade.IsActive()) << "the room stops only its own fades";
    // 1.5 s and 1.6 s pass the owner's 3 s. Its completion must run, or the tap would stay silent
    // but playing.
    world.StepSeconds(1.6f);
    EXPECT_TRUE(stoppedByOwner);
    EXPECT_FALSE(tap->isPlaying());
}

TEST_F(SceneControllerTest, ARoomSoundWhoseSourceDiedIsSkippedAndDropped) {
    // On its own object, so the source can be destroyed while the room and its list live on.
    auto* shower = world.Create("Shower")->AddComponent<AudioSource>();
    rooms[1]->AddAudioSource(shower);
    ASSERT_EQ(rooms[1]->RoomAudioSources.Count(), 1u);
    Object::Destroy(shower->gameObject());
    // Lets the destruction take effect before the room is left.
    world.Step();

    scene->ChangeRoom(+1);  // leaving room 1 fades its sounds: the dead one must not be touched
    world.StepSeconds(1.5f);
    EXPECT_EQ(rooms[1]->RoomAudioSources.Count(), 0u);
    // Checked apart from the count above, to show that the dead entry is gone from the list
    // itself.
    EXPECT_EQ(rooms[1]->RoomAudioSources.Stored(), 0u) << "the fade dropped the dead entry";
}

TEST_F(SceneControllerTest, TheThreeTracksPlayInTurnEachAfterThePreviousOnesLength) {
    // Starts: 0 at 0 s, 1 at 1 s, 2 at 2.5 s, 0 again at 3 s, 1 at 4 s.
    const struct {
        float at;
        int track;
    } timeline[] = {{0.95f, 0}, {1.05f, 1}, {2.45f, 1}, {2.55f, 2}, {2.95f, 2}, {3.05f, 0}, {4.05f, 1}};
    // Taken back by one frame so that the table's times count from the moment the first track
    // began.
    const float start = Time::time() - testing_support::TestWorld::kFrame;  // Start ran in the first frame
    for (const auto& step : timeline) {
        // Steps to a time measured from the start rather than by a fixed amount, so frame rounding
        // does not add up over the seven checks.
        world.StepSeconds(start + step.at - Time::time());
        EXPECT_EQ(scene->actualMusicNumber, step.track) << "at " << step.at;
        ASSERT_NE(scene->backgroundMusic, nullptr);
        EXPECT_EQ(scene->backgroundMusic->clip, &music[static_cast<std::size_t>(step.track)]) << "at " << step.at;
        EXPECT_TRUE(scene->backgroundMusic->isPlaying()) << "at " << step.at;
    }
}

TEST_F(SceneControllerTest, ChangingTheMusicFadesForHalfASecondAndGoesOnWithTheNextTrack) {
    world.StepSeconds(0.3f);
    AudioSource* playing = scene->backgroundMusic;
    // There is no track 7: the test expects the cycle to move from track 0 to 1 whatever number is
    // passed.
    scene->ChangeMusic(7);
    world.StepSeconds(0.25f);
    EXPECT_EQ(scene->actualMusicNumber, 0);
    EXPECT_GT(playing->volume, 0.0f);
    EXPECT_LT(playing->volume, 1.0f);

    // 0.25 s and 0.27 s come to 0.52 s, just past the end of the fade.
    world.StepSeconds(0.27f);
    EXPECT_EQ(scene->actualMusicNumber, 1);
    EXPECT_EQ(scene->backgroundMusic->clip, &music[1]);
    EXPECT_TRUE(scene->backgroundMusic->isPlaying());
    EXPECT_FLOAT_EQ(scene->backgroundMusic->volume, 1.0f);
    EXPECT_FLOAT_EQ(playing->volume, 1.0f) << "the faded source is ready again";

    // The first track's own timer (due at 1 s) was cancelled; the cycle goes on from track 1.
    world.StepSeconds(1.4f);
    // About 1.42 s into track 1, which lasts 1.5 s. The next step goes to about 1.57 s, where
    // track 2 must have taken over.
    EXPECT_EQ(scene->actualMusicNumber, 1);
    world.StepSeconds(0.15f);
    EXPECT_EQ(scene->actualMusicNumber, 2);
}
