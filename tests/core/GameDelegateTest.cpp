// The play scene's game flow: the opening shot, touches only while playing, and the bypassed
// introduction.
#include <gtest/gtest.h>

#include "characters/CharacterSelectionDock.h"
#include "characters/CharacterSelectionDockSlider.h"
#include "rooms/AmbientLightSelection.h"
#include "core/GameDelegate.h"
#include "core/SceneController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/time/Time.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"
#include "ui/GameTitleController.h"
#include "ui/GameUIManager.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// Stands in for the main camera's pointer raycaster: only its enabled flag matters here.
class FakeRaycaster : public Component {};

class GameDelegateTest : public WorldTest {
protected:
    void SetUp() override {
        managers = testing_support::AddManagers(world.scene());
        manager = managers.manager;
    }

    // Builds the delegate inactive, fills its settings, then lets it start.
    void StartDelegate(bool bypass) {
        camera = world.Create("MainCamera");
        // Differs from the introduction's opening shot in all three coordinates, so it is plain
        // whether the delegate moved the camera.
        camera->transform()->SetLocalPosition(Vector3(9.5f, 1.4f, -8.0f));
        raycaster = camera->AddComponent<FakeRaycaster>();
        GameObject* holder = world.Create("GameDelegate");
        holder->SetActive(false);
        flow = holder->AddComponent<GameDelegate>();
        flow->mainCamera = camera->transform();
        flow->touchRaycaster = raycaster;
        flow->BybassIntroduction = bypass;
        // Title, dock and daylight are handed over as they stand, null included. A test that needs
        // one must build it before calling StartDelegate.
        flow->GameTitle = title;
        flow->CharacterSelectionDock = dock;
        flow->ambientLightSelection = daylight;
        // Start-up runs from here with all the settings in place, and the step gives it a frame to
        // finish.
        holder->SetActive(true);
        world.Step();
    }

    testing_support::Managers managers;
    GameManager* manager = nullptr;
    GameDelegate* flow = nullptr;
    GameObject* camera = nullptr;
    FakeRaycaster* raycaster = nullptr;
    GameTitleController* title = nullptr;
    CharacterSelectionDock* dock = nullptr;
    AmbientLightSelection* daylight = nullptr;

    // A dock with only its drawer and handle, the drawer out of sight as the house builds it.
    CharacterSelectionDockSlider* MakeDock() {
        GameObject* holder = world.Create("DockHolder");
        // The whole group stays inactive until the dock, slider and drawer refer to one another.
        // Only the holder is switched, so the dock's own active flag is left for the delegate to
        // change.
        holder->SetActive(false);
        GameObject* root = world.Create("CharacterDock", holder->transform());
        dock = root->AddComponent<CharacterSelectionDock>();
        GameObject* drawer = world.Create("DockDrawer", root->transform());
        drawer->transform()->SetLocalPosition({0.0f, CharacterSelectionDockSlider::kHiddenForIntroduction, 0.0f});
        GameObject* handle = world.Create("DockHandle", drawer->transform());
        auto* slider = handle->AddComponent<CharacterSelectionDockSlider>();
        slider->selectionDock = dock;
        slider->dockTransform = drawer->transform();
        slider->dragger = handle->transform();
        dock->slider = slider;
        dock->dockButton = handle->transform();
        holder->SetActive(true);
        return slider;
    }
};

// Compares by distance and is used for angles too. It does not wrap, so 0 and 360 degrees count as
// far apart.
bool Near(const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-3f; }

}  // namespace

TEST_F(GameDelegateTest, TheIntroductionOpensOnItsShotWithTouchesOff) {
    StartDelegate(false);
    EXPECT_TRUE(Near(camera->transform()->localPosition(), Vector3(10.0f, 3.2f, -2.7f)));
    EXPECT_TRUE(Near(camera->transform()->localEulerAngles(), Vector3(15.0f, 10.0f, 0.0f)));
    EXPECT_EQ(manager->gameState(), GameState::Intro);
    // The introduction must not leave the house open to touches, so the raycaster, enabled when
    // created, has to be off by now.
    EXPECT_FALSE(raycaster->enabled());
}

TEST_F(GameDelegateTest, ABypassedIntroductionKeepsTheCameraAndGoesStraightToPlaying) {
    StartDelegate(true);
    EXPECT_TRUE(Near(camera->transform()->localPosition(), Vector3(9.5f, 1.4f, -8.0f)));
    EXPECT_EQ(manager->gameState(), GameState::Playing);
    EXPECT_TRUE(raycaster->enabled());

    // Passing through the title and back shows that the bypass holds for later introductions as
    // well as the first. Playing is already the state when the second call returns.
    manager->SetGameState(GameState::GameTitle);
    manager->SetGameState(GameState::Intro);
    EXPECT_EQ(manager->gameState(), GameState::Playing);
}

// Playing stands before each blocking state, so every expected "off" is a real switch from "on"
// and not a leftover of the row before.
TEST_F(GameDelegateTest, TheHouseTakesTouchesOnlyWhilePlaying) {
    StartDelegate(false);
    const struct {
        GameState state;
        bool touches;
    } cases[] = {{GameState::Playing, true}, {GameState::Paused, false}, {GameState::Playing, true},
                 {GameState::GameTitle, false}, {GameState::Playing, true}, {GameState::Intro, false}};
    for (const auto& c : cases) {
        manager->SetGameState(c.state);
        EXPECT_EQ(raycaster->enabled(), c.touches) << GameStateName(c.state);
    }
}

TEST_F(GameDelegateTest, ADestroyedDelegateStopsListening) {
    StartDelegate(false);
    // Confirms that the delegate did subscribe, without which the zero after its destruction would
    // say nothing.
    EXPECT_EQ(manager->gameStateChanged.Count(), 1u);
    Object::Destroy(flow->gameObject());
    // The destruction takes effect during the step, and the subscription goes with it.
    world.Step();
    EXPECT_EQ(manager->gameStateChanged.Count(), 0u);
    manager->SetGameState(GameState::Playing);  // must not reach the dead delegate
}

TEST_F(GameDelegateTest, PlayGameClicksOnTheSoundEffectChannel) {
    // The null backend lets the sources play without any sound hardware, so isPlaying can be
    // checked on any machine.
    AudioSystem::Of(world.engine()).UseNullBackend();
    AudioClip click = testing_support::TestClip("click");
    managers.sounds->GenericButton = &click;
    KivvoKit::SoundKit* kit = managers.kit;
    StartDelegate(false);

    flow->PlayGame();
    EXPECT_EQ(kit->sfxChannels[0]->clip, &click);
    EXPECT_TRUE(kit->sfxChannels[0]->isPlaying());
    // The silent voice and music channels show that the click went to the effects alone.
    EXPECT_FALSE(kit->voiceChannels[0]->isPlaying());
    EXPECT_FALSE(kit->musicChannels[0]->isPlaying());
}

TEST_F(GameDelegateTest, TheTitleShowsOnlyOnTheTitleStateAndTheMenuOnlyInPlay) {
    // Built before StartDelegate, which passes it on to the delegate.
    title = world.Create("GameTitleGroup")->AddComponent<GameTitleController>();
    GameObject* ui = world.Create("GameUI");
    // Inactive until its button is set. The interface is never given to the delegate, so it has to
    // follow the state through the manager by itself.
    ui->SetActive(false);
    auto* hud = ui->AddComponent<GameUIManager>();
    hud->MenuButton = world.Create("MenuButton", ui->transform());
    ui->SetActive(true);
    StartDelegate(false);
    EXPECT_FALSE(title->gameObject()->activeSelf()) << "hidden from the start";

    // The menu button stays during a pause, and the introduction shows neither part. The title
    // comes up twice, so hiding it once must not keep it from returning.
    const struct {
        GameState state;
        bool title, menu;
    } cases[] = {{GameState::GameTitle, true, false}, {GameState::Playing, false, true},
                 {GameState::Paused, false, true},     {GameState::GameTitle, true, false},
                 {GameState::Intro, false, false}};
    for (const auto& c : cases) {
        manager->SetGameState(c.state);
        EXPECT_EQ(title->gameObject()->activeSelf(), c.title) << GameStateName(c.state);
        EXPECT_EQ(hud->MenuButton->activeSelf(), c.menu) << GameStateName(c.state);
    }
}

TEST_F(GameDelegateTest, PlayTimeStartsCountingWhenTheIntroductionHasEnded) {
    auto* scene = world.Create("SceneController")->AddComponent<SceneController>();
    StartDelegate(false);
    // Lets the introduction run for a while, to show that this time alone does not set the stamp.
    world.StepSeconds(3.0f);
    EXPECT_EQ(scene->lastPlayingTimestamp, 0.0f);
    // Called by hand in place of the end of the introduction, so the test does not have to play it
    // through.
    flow->OnGameStartedAfterIntroduction();
    EXPECT_FLOAT_EQ(scene->lastPlayingTimestamp, Time::time());
    // Guards the line above: had the clock stood at 0, an untouched stamp would have matched it.
    // The bound is a little under 3 s to leave room for frame rounding.
    EXPECT_GT(scene->lastPlayingTimestamp, 2.9f);
}

TEST_F(GameDelegateTest, TheDockStaysAwayUntilTheIntroductionHasEnded) {
    MakeDock();
    // The dock is handed over active and has to be hidden by the delegate's start-up.
    StartDelegate(false);
    EXPECT_FALSE(dock->gameObject()->activeSelf());
    flow->OnGameStartedAfterIntroduction();
    EXPECT_TRUE(dock->gameObject()->activeSelf());
}

TEST_F(GameDelegateTest, TheDayNightSliderIsOffScreenUntilTheIntroductionHasEnded) {
    daylight = world.Create("DayNightSlider")->AddComponent<AmbientLightSelection>();
    StartDelegate(false);
    // One unit to the side is the waiting place, and 0 is where the slider belongs once play
    // begins.
    EXPECT_FLOAT_EQ(daylight->transform()->localPosition().x, 1.0f);
    flow->OnGameStartedAfterIntroduction();
    // Unlike the dock, which simply appears, the slider moves in over time and has to be given
    // time to arrive.
    world.StepSeconds(0.6f);
    EXPECT_NEAR(daylight->transform()->localPosition().x, 0.0f, 1e-4f);
}

// Playing is reached twice here, once as the scene starts and once from the title, and only the
// second may bring the drawer in.
TEST_F(GameDelegateTest, WithoutTheIntroductionTheDrawerSlidesInTheFirstTimePlayStartsFromTheTitle) {
    CharacterSelectionDockSlider* slider = MakeDock();
    // Set before the delegate exists, so it starts in Intro and makes the change to Playing
    // itself.
    manager->SetGameState(GameState::Intro);
    StartDelegate(true);  // the scene starts in Intro and goes straight to Playing
    world.StepSeconds(1.5f);
    // A second and a half is ample for the slide checked at the end, so a drawer still hidden now
    // was never sent off.
    EXPECT_NEAR(slider->dockTransform->localPosition().y, CharacterSelectionDockSlider::kHiddenForIntroduction, 1e-4f);
    manager->SetGameState(GameState::GameTitle);
    world.StepSeconds(1.5f);
    EXPECT_NEAR(slider->dockTransform->localPosition().y, CharacterSelectionDockSlider::kHiddenForIntroduction, 1e-4f);
    // With the introduction bypassed this turns into Playing at once. The title has been shown by
    // now, which is what sets this change apart from the first one.
    manager->SetGameState(GameState::Intro);  // Play
    world.StepSeconds(1.5f);
    EXPECT_EQ(manager->gameState(), GameState::Playing);
    EXPECT_NEAR(slider->dockTransform->localPosition().y, slider->collapsedPosition, 1e-4f);
    EXPECT_TRUE(dock->gameObject()->activeSelf());
}
