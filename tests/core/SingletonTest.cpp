// How managers are reached: the one component of the scenes, found on first use and kept.
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// Tests a manager look-up that finds an existing component, keeps it while it lives and logs an
// error when there is none. Each test places managers in the world, or leaves them out, and
// compares what the accessor returns with the log and the object count.
class Manager : public KivvoKit::Singleton<Manager> {};

constexpr const char* kMissing = "An instance of Manager is needed in the scene, but there is none.";

}  // namespace

TEST_F(WorldTest, AMissingManagerIsEmptyAndLoggedOnEveryAccessUntilItExists) {
    EXPECT_EQ(Manager::instance(), nullptr);
    // Asked twice because a failed look-up must not be remembered; each miss logs its own line.
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_EQ(world.log().Count(kMissing), 2);
    EXPECT_EQ(world.log().lines.back().level, LogLevel::Error);

    Manager* added = world.Create("Managers")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), added);
    EXPECT_EQ(Manager::instance(), added);
    // Still two: successful look-ups add no error.
    EXPECT_EQ(world.log().Count(kMissing), 2);
}

TEST_F(WorldTest, TheBaseNeverCreatesAManager) {
    const auto before = world.engine().objectCount();
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_EQ(world.engine().objectCount(), before);
}

TEST_F(WorldTest, ADestroyedManagerIsLookedUpAgain) {
    Manager* first = world.Create("First")->AddComponent<Manager>();
    ASSERT_EQ(Manager::instance(), first);
    Manager* second = world.Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), first);  // kept while it lives, even with another around

    Object::Destroy(first->gameObject());
    // Lets the destruction take effect, after which the kept pointer must be given up for the
    // second manager.
    world.Step();
    EXPECT_EQ(Manager::instance(), second);
}

TEST_F(WorldTest, AManagerOnAnInactiveObjectIsNotFound) {
    GameObject* holder = world.Create("Managers");
    holder->AddComponent<Manager>();
    // The component still exists; only its object is switched off.
    holder->SetActive(false);
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_TRUE(world.log().Contains(kMissing));
}
