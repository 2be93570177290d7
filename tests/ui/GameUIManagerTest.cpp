// The in-game buttons: the room arrows and their one-second lock, which arrows show in which
// room, the Play button's first introduction and the once-per-installation rate prompt.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameDelegate.h"
#include "core/GameManager.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputQueue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"
#include "ui/GameUIManager.h"

using namespace platform;
using testing_support::TestClip;

namespace {

class GameUIManagerTest : public testing_support::GameFixture {
protected:
    // Members rather than locals of SetUp, because the sound table keeps pointers to these clips
    // while the test runs.
    AudioClip changeRoom = TestClip("ChangeRoom"), genericButton = TestClip("GenericButton"),
              closeWindow = TestClip("CloseWindow");
    SceneController* scene = nullptr;
    GameUIManager* hud = nullptr;
    // The camera's transform, which a room change slides along x.
    Transform* eye = nullptr;

    void SetUp() override {
        // The base fixture goes first, since the rest uses its sounds, camera and manager.
        GameFixture::SetUp();
        sounds->ChangeRoom = &changeRoom;
        sounds->GenericButton = &genericButton;
        sounds->CloseWindow = &closeWindow;
        eye = camera->transform();

        scene = world.Create("SceneController")->AddComponent<SceneController>();
        // A room's index in RoomList equals its RoomNumber, so actualRoom can serve as either.
        for (int i = 0; i < SceneController::kRoomCount; ++i) {
            auto* room = world.Create("Room" + std::to_string(i))->AddComponent<RoomController>();
            room->RoomNumber = i;
            scene->RoomList[static_cast<std::size_t>(i)] = room;
        }

        GameObject* ui = world.Create("GameUI");
        // Kept inactive while the fields are filled in, so that the manager finds its buttons and
        // bars in place when the group is activated below.
        ui->SetActive(false);
        hud = ui->AddComponent<GameUIManager>();
        hud->MenuButton = world.Create("MenuButton", ui->transform());
        hud->LeftArrow = world.Create("LeftArrow", ui->transform());
        hud->RightArrow = world.Create("RightArrow", ui->transform());
        hud->GameTitleGroup = world.Create("GameTitle", ui->transform());
        hud->GameIntroGroup = world.Create("FilmBars", ui->transform());
        hud->GameIntroLowerBar = world.Create("LowerBar", hud->GameIntroGroup->transform())->AddComponent<RectTransform>();
        hud->GameIntroUpperBar = world.Create("UpperBar", hud->GameIntroGroup->transform())->AddComponent<RectTransform>();
        ui->SetActive(true);
        // Tests start from the title state, with one frame already run.
        manager->SetGameState(GameState::GameTitle);
        world.Step();
    }

    // Left arrow first, then right, the same order as in the case tables.
    std::pair<bool, bool> Arrows() const { return {hud->LeftArrow->activeSelf(), hud->RightArrow->activeSelf()}; }
};

}  // namespace

// SetUp makes these objects without hiding them, so the manager has to do it. The title group
// stays hidden even though the state is already GameTitle.
TEST_F(GameUIManagerTest, OnCreationTheMenuTitleAndFilmBarsAreHidden) {
    EXPECT_FALSE(hud->MenuButton->activeSelf());
    EXPECT_FALSE(hud->GameTitleGroup->activeSelf());
    EXPECT_FALSE(hud->GameIntroGroup->activeSelf());
}

TEST_F(GameUIManagerTest, ArrowTapsWithinASecondOfARoomChangeDoNothing) {
    // `room` is where the second tap leaves the player. The first tap goes from room 1 to 2; a
    // second one after 0.5 or 0.95 s is ignored, while after 1.1 s it leads on to 3.
    const struct {
        float secondsBetween;
        int room;
    } cases[] = {{0.5f, 2}, {0.95f, 2}, {1.1f, 3}};
    for (const auto& c : cases) {
        scene->actualRoom = 1;
        // Rooms stand 9.5 apart along x, so this is the view of room 1; room 3 is at 28.5.
        eye->SetLocalPosition({9.5f, 2.4f, -8.0f});
        manager->SetGameState(GameState::Playing);
        hud->OnTapChangeRoomButton(+1);
        EXPECT_TRUE(Played(&changeRoom));
        world.StepSeconds(c.secondsBetween);
        hud->OnTapChangeRoomButton(+1);
        EXPECT_EQ(scene->actualRoom, c.room) << c.secondsBetween;
        // Long enough for the slide to end and the lock to open, so the next case starts free to
        // move.
        world.StepSeconds(2.5f);
        EXPECT_FLOAT_EQ(eye->localPosition().x, static_cast<float>(c.room) * 9.5f) << c.secondsBetween;
        EXPECT_FALSE(hud->isMovingRooms);
    }
}

// Rooms 0 and 6 are the ends of the row; 1 and 5 are their neighbours, which must still show both
// arrows.
TEST_F(GameUIManagerTest, TheEndRoomsHideTheArrowThatLeadsNowhere) {
    const struct {
        int room;
        bool left, right;
    } cases[] = {{0, false, true}, {1, true, true}, {5, true, true}, {6, true, false}};
    for (const auto& c : cases) {
        // Arriving through the state change to Playing...
        scene->actualRoom = c.room;
        // The room is set before the state, because the arrows are chosen during the state change
        // and checked without a frame in between.
        manager->SetGameState(GameState::Playing);
        EXPECT_EQ(Arrows(), std::make_pair(c.left, c.right)) << "room " << c.room;
        // ...and after the title, when play comes back.
        manager->SetGameState(GameState::GameTitle);
        EXPECT_EQ(Arrows(), std::make_pair(false, false)) << "room " << c.room;
        hud->HideGameTitle();
        EXPECT_EQ(Arrows(), std::make_pair(c.left, c.right)) << "room " << c.room;
        EXPECT_TRUE(hud->MenuButton->activeSelf());
    }
}

// Tapping right in room 5 arrives in 6, and tapping left in room 1 arrives in 0. The arrows are
// checked straight after the tap, with no frame run, and again once the one-second lock is over,
// so that its end cannot bring the hidden arrow back.
TEST_F(GameUIManagerTest, ArrivingInAnEndRoomByArrowHidesItsArrowAtOnce) {
    const struct {
        int from, direction;
        bool left, right;
    } cases[] = {{5, +1, true, false}, {1, -1, false, true}};
    for (const auto& c : cases) {
        scene->actualRoom = c.from;
        manager->SetGameState(GameState::Playing);
        hud->OnTapChangeRoomButton(c.direction);
        EXPECT_EQ(Arrows(), std::make_pair(c.left, c.right)) << "from " << c.from;
        world.StepSeconds(1.5f);
        EXPECT_EQ(Arrows(), std::make_pair(c.left, c.right)) << "from " << c.from << ", after the slide";
    }
}

TEST_F(GameUIManagerTest, AFreshInstallationAsksForARatingFromTheSecondPlayTapAndLeavesRateUnwritten) {
    // First tap ever: no prompt, and the introduction starts (no button sound).
    hud->OnTapOnPlayButton();
    // The default of 0 would show if the tap had stored nothing.
    EXPECT_EQ(PlayerPrefs::GetInt("play_num", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
    EXPECT_EQ(hud->ratePromptRequests, 0);
    EXPECT_EQ(manager->gameState(), GameState::Intro);
    EXPECT_FALSE(Played(&genericButton));
    EXPECT_FALSE(hud->isFirstTime);

    // The introduction is not played out here; the state is set by hand so that Home can be tapped
    // from play.
    manager->SetGameState(GameState::Playing);
    hud->OnTapOnHomeButton();
    EXPECT_EQ(manager->gameState(), GameState::GameTitle);
    EXPECT_TRUE(Played(&closeWindow));

    // Second tap: the prompt is asked for, then straight to play with the button sound. No
    // prompt can open yet, so "rate" is not written and a later tap asks again.
    hud->OnTapOnPlayButton();
    EXPECT_EQ(hud->ratePromptRequests, 1);
    EXPECT_EQ(world.log().Count("Calling show rate........."), 0) << "no prompt opened, none is claimed";
    EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
    EXPECT_EQ(manager->gameState(), GameState::Playing);
    EXPECT_TRUE(Played(&genericButton));

    // A third tap raises the count to 2: without a stored "rate" the request is repeated on each
    // later tap.
    hud->OnTapOnHomeButton();
    hud->OnTapOnPlayButton();
    EXPECT_EQ(hud->ratePromptRequests, 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
}

TEST_F(GameUIManagerTest, AnInstallationThatHasSeenThePromptIsNotAskedAgain) {
    // With play_num at 1, as after a first tap, "rate" is the key that has to hold the prompt
    // back.
    PlayerPrefs::SetInt("play_num", 1);
    PlayerPrefs::SetInt("rate", 1);
    for (int i = 0; i < 3; ++i) {
        hud->OnTapOnPlayButton();
        hud->OnTapOnHomeButton();
    }
    EXPECT_EQ(hud->ratePromptRequests, 0);
}

TEST_F(GameUIManagerTest, WhileTheStoreReviewsTheAppNoPlayTapAsksForARating) {
    hud->inReview = true;
    // Four taps, although the second would already ask if inReview were off.
    for (int i = 0; i < 4; ++i) {
        hud->OnTapOnPlayButton();
        hud->OnTapOnHomeButton();
    }
    // Still 1 after four taps, so here the key marks that a first tap has happened and is no tally
    // of taps.
    EXPECT_EQ(PlayerPrefs::GetInt("play_num", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
    EXPECT_EQ(hud->ratePromptRequests, 0);
}

// `homeSound` tells whether the key acted as the Home button: from Playing it changes the state
// and plays the close sound, while the other three states keep both state and silence.
TEST_F(GameUIManagerTest, TheBackKeyGoesHomeFromPlayAndDoesNothingElseYet) {
    const struct {
        GameState from, to;
        bool homeSound;
    } cases[] = {
        {GameState::Playing, GameState::GameTitle, true},
        {GameState::GameTitle, GameState::GameTitle, false},
        {GameState::Intro, GameState::Intro, false},
        {GameState::Paused, GameState::Paused, false},
    };
    for (const auto& c : cases) {
        // Silences the channels so that the close sound from the Playing case is not taken for one
        // made by a later case.
        for (AudioSource* s : kit->sfxChannels)
            if (s) s->Stop();
        manager->SetGameState(c.from);
        // The key press is only queued here; the Step below delivers it.
        InputQueue::Of(world.engine()).PushBackKey();
        world.Step();
        EXPECT_EQ(manager->gameState(), c.to) << GameStateName(c.from);
        EXPECT_EQ(Played(&closeWindow), c.homeSound) << GameStateName(c.from);
    }
}

TEST_F(GameUIManagerTest, TheFilmBarsCloseAndPlayBegins) {
    // SetUp adds no game flow; the checks on play time and the menu at the end need one.
    world.Create("GameFlow")->AddComponent<GameDelegate>();
    // The bars start flat, with a y scale of 0, and closing in grows them to 1.
    for (RectTransform* bar : {hud->GameIntroLowerBar, hud->GameIntroUpperBar})
        bar->transform()->SetLocalScale(Vector3(1.0f, 0.0f, 1.0f));
    manager->SetGameState(GameState::Intro);
    hud->ShowGameIntroBars();
    EXPECT_TRUE(hud->GameIntroGroup->activeSelf());
    world.StepSeconds(0.1f);  // in-out-quint: the bars have hardly begun to close in
    EXPECT_LT(hud->GameIntroLowerBar->transform()->localScale().y, 0.05f);
    EXPECT_LT(hud->GameIntroUpperBar->transform()->localScale().y, 0.05f);
    // Now 0.5 s after the start, when both bars must have reached full size exactly.
    world.StepSeconds(0.4f);
    EXPECT_EQ(hud->GameIntroLowerBar->transform()->localScale(), Vector3(1.0f));
    EXPECT_EQ(hud->GameIntroUpperBar->transform()->localScale(), Vector3(1.0f));
    EXPECT_FALSE(hud->MenuButton->activeSelf());

    // Taken before the hiding starts, as the base for the expected play time below.
    const float hideStarted = Time::time();
    hud->HideGameIntroBars();
    world.StepSeconds(0.1f);
    // Hiding starts as slowly as closing in did, so after 0.1 s the bar is still nearly full.
    EXPECT_GT(hud->GameIntroUpperBar->transform()->localScale().y, 0.95f);
    world.StepSeconds(0.3f);
    // At 0.4 s the bars are still going and play has not begun; at 0.55 s both are done. That
    // brackets the 0.5 s length of the hiding.
    EXPECT_EQ(manager->gameState(), GameState::Intro);
    EXPECT_GT(hud->GameIntroUpperBar->transform()->localScale().y, 0.0f);
    world.StepSeconds(0.15f);
    EXPECT_EQ(manager->gameState(), GameState::Playing);
    EXPECT_FALSE(hud->GameIntroGroup->activeSelf());
    // The bar is left flat again, the pose from which the next closing starts.
    EXPECT_EQ(hud->GameIntroUpperBar->transform()->localScale(), Vector3(1.0f, 0.0f, 1.0f));
    // The game flow was told as the bars went: play time counts from then, and the menu shows.
    EXPECT_NEAR(scene->lastPlayingTimestamp, hideStarted + 0.5f, 1.0f / 30.0f);
    EXPECT_TRUE(hud->MenuButton->activeSelf());
}
