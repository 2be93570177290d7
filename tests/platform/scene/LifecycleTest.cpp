// The order in which the engine calls a component's moments across a hierarchy.
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    std::string label;
    int updates = 0;

protected:
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

Recorder* AddRecorder(GameObject* go, const std::string& label) {
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    return r;
}

class LifecycleTest : public WorldTest {
protected:
    void SetUp() override { g_calls.clear(); }
};

}  // namespace

TEST_F(LifecycleTest, SceneActivationWakesEveryObjectBeforeAnyStart) {
    Scene* built = nullptr;
    world.engine().scenes().Register("Built", [&](Scene& s) {
        built = &s;
        GameObject* parent = GameObject::Create("Parent", s);
        GameObject* child = GameObject::Create("Child", parent->transform());
        AddRecorder(parent, "P");
        AddRecorder(child, "C");
    });
    world.engine().scenes().LoadScene("Built");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "P.Start", "C.Start"}));
    ASSERT_NE(built, nullptr);
}

TEST_F(LifecycleTest, BuildingAnUnactivatedSceneRunsNoGameCode) {
    world.engine().scenes().Register("Held", [](Scene& s) { AddRecorder(GameObject::Create("A", s), "A"); });
    AsyncOperation* op = world.engine().scenes().LoadSceneAsync("Held");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    world.Step(3);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start"}));
}

TEST_F(LifecycleTest, InactiveChildGetsNothingUntilActivated) {
    GameObject* parent = world.Create("Parent");
    GameObject* child = world.Create("Child", parent->transform());
    child->SetActive(false);
    Recorder* r = AddRecorder(child, "C");
    world.Step(2);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(r->updates, 0);
    child->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    world.Step();
    EXPECT_EQ(g_calls.back(), "C.Start");
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, DisableAndEnableComeInPairsAndStartRunsOnce) {
    GameObject* parent = world.Create("Parent");
    GameObject* child = world.Create("Child", parent->transform());
    Recorder* r = AddRecorder(child, "C");
    world.Step();
    g_calls.clear();
    parent->SetActive(false);
    parent->SetActive(false);
    r->SetEnabled(false);  // already off through the hierarchy: no second OnDisable
    r->SetEnabled(true);   // the parent is inactive: no OnEnable yet
    parent->SetActive(true);
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C.OnDisable", "C.OnEnable"}));
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabled) {
    GameObject* go = world.Create("A");
    go->SetActive(false);
    Recorder* r = AddRecorder(go, "A");
    r->SetEnabled(false);
    go->SetActive(true);
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake"}));
    EXPECT_EQ(r->updates, 0);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsGoEmpty) {
    GameObject* parent = world.Create("Parent");
    GameObject* child = world.Create("Child", parent->transform());
    AddRecorder(parent, "P");
    Recorder* c = AddRecorder(child, "C");
    world.Step();
    g_calls.clear();
    Ref<Recorder> childRef(c);
    Ref<GameObject> parentRef(parent);
    Object::Destroy(parent);
    EXPECT_TRUE(childRef);  // still alive until the frame ends
    EXPECT_TRUE(g_calls.empty());
    world.Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(childRef.Get(), nullptr);
    // Children are torn down before their parent.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"}));
}

TEST_F(LifecycleTest, AStaleRefStaysEmptyWhenItsSlotIsReused) {
    GameObject* a = world.Create("A");
    Ref<GameObject> ref(a);
    Object::Destroy(a);
    world.Step();
    GameObject* b = world.Create("B");  // may take the freed slot
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(b));
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObjectRunning) {
    GameObject* go = world.Create("A");
    Recorder* r = AddRecorder(go, "A");
    Recorder* keep = AddRecorder(go, "B");
    world.Step();
    Object::Destroy(r);
    world.Step();
    EXPECT_EQ(go->GetComponent<Recorder>(), keep);
    EXPECT_EQ(keep->updates, 2);
}

TEST_F(LifecycleTest, UnloadingASceneDestroysItsObjectsButNotKeptOnes) {
    auto& scenes = world.engine().scenes();
    scenes.Register("Level", [](Scene& s) {
        AddRecorder(GameObject::Create("Lost", s), "Lost");
        AddRecorder(GameObject::Create("Kept", s), "Kept");
    });
    Scene* level = scenes.LoadScene("Level");
    GameObject* kept = world.engine().FindGameObject("Kept");
    Object::DontDestroyOnLoad(kept);
    Ref<GameObject> lost(world.engine().FindGameObject("Lost"));
    world.Step();
    g_calls.clear();
    AsyncOperation* op = scenes.UnloadSceneAsync(level);
    ASSERT_NE(op, nullptr);
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(lost);
    EXPECT_EQ(world.engine().FindGameObject("Kept"), kept);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Lost.OnDisable", "Lost.OnDestroy"}));
}

TEST_F(LifecycleTest, FindsComponentsOnParentsChildrenAndAcrossScenes) {
    GameObject* root = world.Create("Root");
    GameObject* mid = world.Create("Mid", root->transform());
    GameObject* leaf = world.Create("Leaf", mid->transform());
    Recorder* top = AddRecorder(root, "R");
    Recorder* bottom = AddRecorder(leaf, "L");
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), bottom);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), top);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), bottom);
    leaf->SetActive(false);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), bottom);
    std::vector<Recorder*> all;
    world.engine().FindObjectsOfType(all);
    EXPECT_EQ(all, (std::vector<Recorder*>{top}));
    all.clear();
    world.engine().FindObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(LifecycleTest, UnknownSceneNameIsAnErrorNotACrash) {
    EXPECT_EQ(world.engine().scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(world.log().Contains("Nowhere"));
}

namespace {
class LateOnly : public Component {
public:
    int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};
class Plain : public Component {};
}  // namespace

// Meshes, colliders and other components with no Update or LateUpdate of their own cost the
// frame nothing; one with either keeps getting it, across a disable and enable too.
TEST_F(LifecycleTest, OnlyComponentsWithAnUpdateOfTheirOwnAreVisitedEachFrame) {
    const std::size_t before = world.engine().updatingComponentCount();
    GameObject* go = world.Create("Go");
    Recorder* updating = AddRecorder(go, "U");
    auto* late = go->AddComponent<LateOnly>();
    auto* plain = go->AddComponent<Plain>();
    world.Step(3);
    EXPECT_EQ(world.engine().updatingComponentCount(), before + 2) << "the transform and the plain one left";
    plain->SetEnabled(false);
    plain->SetEnabled(true);
    late->SetEnabled(false);
    late->SetEnabled(true);
    world.Step(2);
    EXPECT_EQ(world.engine().updatingComponentCount(), before + 2);
    EXPECT_EQ(updating->updates, 5);
    EXPECT_EQ(late->lateUpdates, 5);
}

namespace {
// Records each Update and LateUpdate it has of its own, by label.
template <bool kUpdate, bool kLate>
class Caller : public Component {
public:
    std::string label;
    std::vector<std::string>* calls = nullptr;

protected:
    void Update() override {
        if constexpr (kUpdate) calls->push_back(label + ".U");
        else Component::Update();
    }
    void LateUpdate() override {
        if constexpr (kLate) calls->push_back(label + ".L");
        else Component::LateUpdate();
    }
};
}  // namespace

// Each walk calls its components in the order they were switched on, whichever of the two they
// have; one switched off and on again moves to the end of both.
TEST_F(LifecycleTest, UpdatesAndLateUpdatesComeInTheOrderComponentsWereSwitchedOn) {
    GameObject* go = world.Create("Go");
    std::vector<std::string> calls;
    auto add = [&](auto* c, const char* label) {
        c->label = label;
        c->calls = &calls;
        return c;
    };
    auto* both = add(go->AddComponent<Caller<true, true>>(), "A");
    add(go->AddComponent<Caller<true, false>>(), "B");
    add(go->AddComponent<Caller<false, true>>(), "C");
    add(go->AddComponent<Caller<true, true>>(), "D");
    const struct {
        bool switchAOffAndOn;
        std::vector<std::string> frame;
    } frames[] = {
        {false, {"A.U", "B.U", "D.U", "A.L", "C.L", "D.L"}},
        {false, {"A.U", "B.U", "D.U", "A.L", "C.L", "D.L"}},
        {true, {"B.U", "D.U", "A.U", "C.L", "D.L", "A.L"}},
    };
    for (const auto& f : frames) {
        if (f.switchAOffAndOn) {
            both->SetEnabled(false);
            both->SetEnabled(true);
        }
        calls.clear();
        world.Step();
        EXPECT_EQ(calls, f.frame);
    }
}

namespace {
// Records its Updates; at one it may bring others back into the walk, then leave it itself.
class Napper : public Component {
public:
    std::string label;
    std::vector<std::string>* calls = nullptr;
    bool leaveAtNext = false;
    std::vector<Napper*> rejoinAtNext;
    void Rejoin() { RejoinUpdates(); }

protected:
    void Update() override {
        calls->push_back(label);
        for (Napper* other : std::exchange(rejoinAtNext, {})) other->Rejoin();
        if (std::exchange(leaveAtNext, false)) LeaveUpdates();
    }
};
}  // namespace

// A component that left the Update walk and rejoins it is called at its old place, as if it had
// never left: not in the frame it rejoins when the walk has passed its place, in it otherwise,
// whether its slot is still there or it has to be put back among the others.
TEST_F(LifecycleTest, AComponentRejoiningTheUpdateWalkTakesItsOldPlace) {
    GameObject* go = world.Create("Go");
    std::vector<std::string> calls;
    auto add = [&](const char* label) {
        auto* napper = go->AddComponent<Napper>();
        napper->label = label;
        napper->calls = &calls;
        return napper;
    };
    Napper* a = add("A");
    Napper* b = add("B");
    Napper* c = add("C");
    Napper* d = add("D");
    world.Step();
    const struct {
        std::function<void()> before;
        std::vector<std::string> frame;
    } frames[] = {
        {[&] { b->leaveAtNext = d->leaveAtNext = true; }, {"A", "B", "C", "D"}},
        {nullptr, {"A", "C"}},
        // D's place is ahead of A, B's is behind C.
        {[&] { a->rejoinAtNext = {d}, c->rejoinAtNext = {b}; }, {"A", "C", "D"}},
        {nullptr, {"A", "B", "C", "D"}},
        // Back in the same frame, into the slot it left.
        {[&] { b->leaveAtNext = true, d->rejoinAtNext = {b}; }, {"A", "B", "C", "D"}},
        {nullptr, {"A", "B", "C", "D"}},
        {[&] { c->leaveAtNext = true; }, {"A", "B", "C", "D"}},
        {[&] { c->Rejoin(); }, {"A", "B", "C", "D"}},
        // Leaving all but the last, then back from outside the walk.
        {[&] { a->leaveAtNext = b->leaveAtNext = c->leaveAtNext = true; }, {"A", "B", "C", "D"}},
        {[&] { c->Rejoin(), a->Rejoin(); }, {"A", "C", "D"}},
        // Switched off and on while out: back, at the end as any component switched on.
        {[&] { b->SetEnabled(false), b->SetEnabled(true); }, {"A", "C", "D", "B"}},
        {[&] { b->Rejoin(); }, {"A", "C", "D", "B"}},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        if (frames[i].before) frames[i].before();
        calls.clear();
        world.Step();
        EXPECT_EQ(calls, frames[i].frame) << "frame " << i;
    }
}
