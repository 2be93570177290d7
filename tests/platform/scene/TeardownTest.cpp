// The engine's way out: every object gets its OnDestroy, whatever the teardown handlers do to
// the object list meanwhile, and nothing new is created in the dying world.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace {

struct TeardownLog {
    std::vector<std::string> destroyed;
    int spawnAttempts = 0;
    int spawned = 0;
};

class Mortal : public Component {
public:
    TeardownLog* log = nullptr;

protected:
    void OnDestroy() override { log->destroyed.push_back(gameObject()->name); }
};

// Tries to leave something behind when it goes, as a careless OnDestroy might.
class Spawner : public Mortal {
protected:
    void OnDestroy() override {
        Mortal::OnDestroy();
        ++log->spawnAttempts;
        if (GameObject::Create("Leftover")) ++log->spawned;
    }
};

// Lets a child go free when it goes.
class Releaser : public Mortal {
public:
    Transform* child = nullptr;

protected:
    void OnDestroy() override {
        Mortal::OnDestroy();
        child->SetParent(nullptr);
    }
};

template <class T = Mortal>
T* Make(TeardownLog& log, const std::string& name) {
    auto* c = GameObject::Create(name)->AddComponent<T>();
    c->log = &log;
    return c;
}

class TeardownTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        Log::AddSink(&captured);
    }
    void TearDown() override { Log::RemoveSink(&captured); }
    CaptureSink captured;
    TeardownLog log;
};

}  // namespace

TEST_F(TeardownTest, AnObjectCreatedFromOnDestroyDuringTeardownIsRefusedWithOneLine) {
    {
        Engine engine;
        engine.scenes().CreateScene("Main");
        // Four objects fill the engine's list exactly, so one more would move it in memory
        // under the teardown walk.
        Make<Spawner>(log, "A");
        for (const char* name : {"B", "C", "D"}) Make(log, name);
        engine.Frame(1.0f / 60.0f);
        captured.lines.clear();
    }
    EXPECT_EQ(log.destroyed, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(log.spawnAttempts, 1);
    EXPECT_EQ(log.spawned, 0);
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_EQ(captured.lines[0].level, LogLevel::Error);
    EXPECT_EQ(captured.Count("Not creating 'Leftover': the engine is shutting down"), 1);
}

TEST_F(TeardownTest, AChildSetFreeDuringTeardownBehindTheWalkIsStillDestroyed) {
    {
        Engine engine;
        engine.scenes().CreateScene("Main");
        Mortal* freed = Make(log, "Freed");  // first in the list
        Releaser* releaser = Make<Releaser>(log, "Releaser");
        Mortal* parent = Make(log, "Parent");
        freed->transform()->SetParent(parent->transform());
        releaser->child = freed->transform();
        engine.Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(log.destroyed, (std::vector<std::string>{"Releaser", "Parent", "Freed"}));
    EXPECT_TRUE(captured.lines.empty());
}
