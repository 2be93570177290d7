// The game manager: state changes announced to every subscriber, its start-up duties and the
// content-scene swap.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "kits/SoundKit.h"
#include "platform/scene/Engine.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// Drives the manager through its state changes and scene swaps and checks what others see of them.
// Listeners write each change they hear into this one shared list, so the order across several of
// them can be compared as a whole. It is a global that outlives each test, so the fixture empties
// it before a new manager is made. The scene tests add two small scenes on top of that and call
// the curtain's completion by hand.
std::vector<std::string> g_heard;

// Records each change it hears, with the state it reads at that moment.
class StateListener : public Component {
public:
    std::string label;
    // The state is read back from the manager and not passed in, so an entry also proves that the
    // new state was in place before the announcement.
    void OnChanged() { g_heard.push_back(label + ":" + GameStateName(GameManager::instance()->gameState())); }
};

class GameManagerTest : public WorldTest {
protected:
    void SetUp() override {
        g_heard.clear();
        manager = testing_support::AddManagers(world.scene()).manager;
    }
    // Subscribes at once, so the order of the calls to Listen is the order in which the listeners
    // are told.
    StateListener* Listen(const std::string& label) {
        auto* l = world.Create(label)->AddComponent<StateListener>();
        l->label = label;
        manager->gameStateChanged.Add<&StateListener::OnChanged>(l);
        return l;
    }
    GameManager* manager = nullptr;
};

}  // namespace

TEST_F(GameManagerTest, EveryChangeIsAnnouncedInSubscriptionOrderEvenToTheSameState) {
    EXPECT_EQ(manager->gameState(), GameState::Intro);
    Listen("A");
    Listen("B");
    manager->SetGameState(GameState::Playing);
    // The same state again: three calls for two listeners must give six entries, with nothing
    // dropped as a repeat.
    manager->SetGameState(GameState::Playing);
    manager->SetGameState(GameState::Paused);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"A:Playing", "B:Playing", "A:Playing", "B:Playing", "A:Paused",
                                                 "B:Paused"}));
}

TEST_F(GameManagerTest, AnUnsubscribedListenerHearsNothingMore) {
    StateListener* a = Listen("A");
    Listen("B");
    // Takes the same method and object as the subscription did. The other listener must go on
    // hearing changes.
    manager->gameStateChanged.Remove<&StateListener::OnChanged>(a);
    manager->SetGameState(GameState::GameTitle);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"B:GameTitle"}));
}

TEST_F(GameManagerTest, StateChangesAreLoggedInGreenOnlyWhenDebugIsAllowed) {
    const struct {
        bool allowDebug;
        int lines;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        // Emptied in each round, or the line from the first round would still be counted in the
        // second.
        world.ClearLog();
        manager->allowDebug = c.allowDebug;
        manager->SetGameState(GameState::GameTitle);
        EXPECT_EQ(world.log().Count("<color=green>Game State Changed : GameTitle</color>"), c.lines) << c.allowDebug;
    }
}

// Uses the plain world because the manager's own start-up is under test, so it has to be built
// here with its settings filled before activation.
TEST_F(WorldTest, OnCreationTheManagerShowsTheInterfaceAndSilencesTheKitsUnlessDebugging) {
    for (const bool allowDebug : {false, true}) {
        GameObject* ui = world.Create("UserInterface");
        GameObject* intro = world.Create("KivvoIntro");
        ui->SetActive(false);
        intro->SetActive(false);
        auto* kit = world.Create("Kit")->AddComponent<KivvoKit::SoundKit>();
        // Switched on beforehand, so the round without debugging shows that the manager turns it
        // off.
        kit->debugSoundKit = true;

        GameObject* holder = world.Create("GameManager");
        holder->SetActive(false);
        auto* manager = holder->AddComponent<GameManager>();
        manager->allowDebug = allowDebug;
        manager->userInterface = ui;
        manager->kivvoIntro = intro;
        manager->soundKit = kit;
        holder->SetActive(true);

        // Read with no step in between, so the manager must have done all this during activation.
        EXPECT_TRUE(ui->activeSelf());
        EXPECT_TRUE(intro->activeSelf());
        EXPECT_EQ(kit->debugSoundKit, allowDebug);
    }
}

// Registers two scenes with one root object each and loads the garden, which makes it the last
// scene loaded and so the one to be swapped out.
class SceneSwapTest : public GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        auto& scenes = world.engine().scenes();
        scenes.Register("Garden", [](Scene& s) { GameObject::Create("GardenRoot", s); });
        scenes.Register("Attic", [](Scene& s) { GameObject::Create("AtticRoot", s); });
        scenes.LoadScene("Garden");
    }
    // A scene that is not loaded is looked up as null.
    bool Loaded(const char* name) { return world.engine().scenes().GetSceneByName(name) != nullptr; }
};

TEST_F(SceneSwapTest, LoadSceneOnlyRecordsTheNameUntilTheCurtainHasClosed) {
    manager->LoadScene("Attic");
    // Five frames would be enough for a load started too early to show.
    world.Step(5);
    EXPECT_EQ(manager->newSceneName, "Attic");
    EXPECT_TRUE(Loaded("Garden"));
    EXPECT_FALSE(Loaded("Attic"));
}

TEST_F(SceneSwapTest, AfterTheCurtainTheLastSceneIsReplacedAndTheRestStay) {
    manager->LoadScene("Attic");
    // Stands in for the curtain reporting that it has closed, the moment at which the recorded
    // name is acted on.
    manager->AfterCurtainShow();
    world.Step(5);
    EXPECT_FALSE(Loaded("Garden"));
    EXPECT_TRUE(Loaded("Attic"));
    EXPECT_TRUE(Loaded("Test"));  // the manager's own scene
    // The new root must belong to the new scene and not to the manager's.
    EXPECT_EQ(world.engine().FindGameObject("AtticRoot")->scene()->name, "Attic");
    // Cleared after use, so another completion of the curtain finds nothing waiting, the case
    // tested next.
    EXPECT_TRUE(manager->newSceneName.empty());
    ASSERT_NE(manager->sceneLoader, nullptr);
    EXPECT_TRUE(manager->sceneLoader->isDone());
}

TEST_F(SceneSwapTest, WithNoSceneWaitingTheCurtainsCompletionDoesNothing) {
    manager->AfterCurtainShow();
    world.Step(5);
    EXPECT_TRUE(Loaded("Garden"));
    // No loader means that no load was even begun, which the garden still being there could not
    // show alone.
    EXPECT_EQ(manager->sceneLoader, nullptr);
}
