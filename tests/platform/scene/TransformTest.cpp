// World/local transform maths with our left-handed, Y-up, Z-X-Y Euler convention.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct EulerCase {
    Vector3 euler;
    Vector3 forwardBecomes;
};

class EulerConventionTest : public ::testing::TestWithParam<EulerCase> {};

}  // namespace

TEST_P(EulerConventionTest, RotatesForwardAsALeftHandedYUpWorldSays) {
    const auto& c = GetParam();
    ExpectNear(math::Euler(c.euler) * Vector3(0, 0, 1), c.forwardBecomes);
}

INSTANTIATE_TEST_SUITE_P(Turns, EulerConventionTest,
                         ::testing::Values(EulerCase{{0, 90, 0}, {1, 0, 0}},    // a door leaf turned right faces +X
                                           EulerCase{{0, -90, 0}, {-1, 0, 0}},  // and turned left faces -X
                                           EulerCase{{0, 180, 0}, {0, 0, -1}},
                                           EulerCase{{90, 0, 0}, {0, -1, 0}},   // pitching down looks at the floor
                                           EulerCase{{-90, 0, 0}, {0, 1, 0}},
                                           EulerCase{{0, 0, 90}, {0, 0, 1}}));  // a roll keeps forward

TEST(EulerOrder, AppliesZThenXThenY) {
    // The same as turning about Z, then X, then Y, one axis at a time.
    const Quaternion q = math::Euler(30, 40, 50);
    const Quaternion expected = math::AngleAxis(40, {0, 1, 0}) * math::AngleAxis(30, {1, 0, 0}) * math::AngleAxis(50, {0, 0, 1});
    ExpectNear(q * Vector3(1, 2, 3), expected * Vector3(1, 2, 3));
}

TEST(EulerOrder, ReadsBackTheAnglesInZeroTo360) {
    const Vector3 cases[] = {{15, 10, 0}, {350, 20, 5}, {-30, -40, -50}, {0, 270, 0}, {89, 45, 10}};
    for (const Vector3& e : cases) {
        const Vector3 back = math::ToEuler(math::Euler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Same rotation either way.
        EXPECT_LT(math::Angle(math::Euler(back), math::Euler(e)), 0.01f) << e.x << "," << e.y << "," << e.z;
        ExpectNear(back, Vector3(math::WrapAngle(e.x), math::WrapAngle(e.y), math::WrapAngle(e.z)), 0.01f);
    }
}

TEST_F(WorldTest, WorldAndLocalRoundTripThroughAParentChain) {
    GameObject* a = world.Create("A");
    GameObject* b = world.Create("B", a->transform());
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalEulerAngles({0, 90, 0});
    a->transform()->SetLocalScale({2, 2, 2});
    b->transform()->SetLocalPosition({0, 0, 1});
    // One unit forward in A's space is two units along +X in the world.
    ExpectNear(b->transform()->position(), {12, 0, 0});
    ExpectNear(b->transform()->forward(), {1, 0, 0});
    const Vector3 p(3, 4, 5);
    ExpectNear(b->transform()->InverseTransformPoint(b->transform()->TransformPoint(p)), p);
    b->transform()->SetPosition({7, 1, 2});
    ExpectNear(b->transform()->position(), {7, 1, 2});
    ExpectNear(b->transform()->lossyScale(), {2, 2, 2});
}

// Physics places and turns each body at once; the result must be the one of the two setters,
// to the bit, under a parent that is moved, turned and scaled.
TEST_F(WorldTest, PlacingAndTurningAtOnceEndsWhereOneAfterTheOtherDoes) {
    GameObject* parent = world.Create("Parent");
    parent->transform()->SetLocalPosition({1, 2, 3});
    parent->transform()->SetLocalEulerAngles({10, 70, 5});
    parent->transform()->SetLocalScale({2, 0.5f, 1.5f});
    Transform* once = world.Create("Once", parent->transform())->transform();
    Transform* twice = world.Create("Twice", parent->transform())->transform();
    const Vector3 p(4, -1, 6);
    const Quaternion q = math::Euler(20, 200, 35);
    const std::uint32_t before = once->changeCount();
    once->SetPositionAndRotation(p, q);
    twice->SetPosition(p);
    twice->SetRotation(q);
    EXPECT_NE(once->changeCount(), before);
    EXPECT_EQ(once->localPosition(), twice->localPosition());
    EXPECT_EQ(once->localRotation(), twice->localRotation());
    EXPECT_EQ(once->localToWorldMatrix(), twice->localToWorldMatrix());
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    GameObject* parent = world.Create("Parent");
    parent->transform()->SetPosition({5, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    GameObject* kept = world.Create("Kept");
    GameObject* local = world.Create("Local");
    kept->transform()->SetPosition({1, 2, 3});
    local->transform()->SetPosition({1, 2, 3});

    kept->transform()->SetParent(parent->transform(), true);
    local->transform()->SetParent(parent->transform(), false);

    ExpectNear(kept->transform()->position(), {1, 2, 3});
    ExpectNear(kept->transform()->forward(), {0, 0, 1});
    ExpectNear(local->transform()->localPosition(), {1, 2, 3});
    ExpectNear(local->transform()->position(), parent->transform()->TransformPoint({1, 2, 3}));
}

TEST_F(WorldTest, ChildrenKeepSiblingOrder) {
    GameObject* parent = world.Create("Parent");
    GameObject* a = world.Create("A", parent->transform());
    GameObject* b = world.Create("B", parent->transform());
    GameObject* c = world.Create("C", parent->transform());
    c->transform()->SetAsFirstSibling();
    a->transform()->SetAsLastSibling();
    Transform* t = parent->transform();
    ASSERT_EQ(t->childCount(), 3);
    EXPECT_EQ(t->GetChild(0), c->transform());
    EXPECT_EQ(t->GetChild(1), b->transform());
    EXPECT_EQ(t->GetChild(2), a->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(t->Find("B"), b->transform());
    EXPECT_EQ(b->Path(), "Parent/B");
}

TEST_F(WorldTest, ParentingUnderADescendantIsRefused) {
    GameObject* a = world.Create("A");
    GameObject* b = world.Create("B", a->transform());
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST_F(WorldTest, MovingAParentCountsAsAChangeOfItsChildren) {
    GameObject* a = world.Create("A");
    GameObject* b = world.Create("B", a->transform());
    (void)b->transform()->position();
    const auto before = b->transform()->changeCount();
    a->transform()->SetPosition({1, 0, 0});
    EXPECT_GT(b->transform()->changeCount(), before);
    ExpectNear(b->transform()->position(), {1, 0, 0});
}

// A move of a parent marks only the descendants read since the last move; one that reads just
// the count of a descendant still sees every later move.
TEST_F(WorldTest, ReadingOnlyTheCountOfAChildStillCatchesEachLaterMoveOfItsParents) {
    GameObject* a = world.Create("A");
    GameObject* b = world.Create("B", a->transform());
    GameObject* c = world.Create("C", b->transform());
    c->transform()->SetLocalPosition({0, 0, 1});
    const Transform* watched = c->transform();
    auto seen = watched->changeCount();
    struct Move {
        GameObject* who;
        Vector3 to;
    };
    // Twice the same parent, then the other, then both before the next read.
    const Move moves[] = {{a, {1, 0, 0}}, {a, {2, 0, 0}}, {b, {0, 3, 0}}, {a, {4, 0, 0}}};
    for (const Move& m : moves) {
        m.who->transform()->SetLocalPosition(m.to);
        const auto now = watched->changeCount();
        EXPECT_NE(now, seen) << m.who->name << " moved";
        seen = now;
    }
    a->transform()->SetLocalPosition({5, 0, 0});
    b->transform()->SetLocalPosition({0, 6, 0});
    EXPECT_NE(watched->changeCount(), seen);
    ExpectNear(watched->position(), {5, 6, 1});
}

namespace {
struct CountingListener final : TransformListener {
    int told = 0;
    void TransformMayHaveChanged() override { ++told; }
};
}  // namespace

// A listener that has read the pose since it was last told hears of the next move of the
// transform or of an ancestor, and of a new layer; listeners let go when either side dies.
TEST_F(WorldTest, TransformListenersHearEveryChangeAndLetGoWhenEitherSideDies) {
    GameObject* parent = world.Create("Parent");
    GameObject* child = world.Create("Child", parent->transform());
    CountingListener listener;
    child->transform()->AddListener(&listener);
    const struct {
        const char* name;
        void (*change)(GameObject& parent, GameObject& child);
    } cases[] = {
        {"moved", [](GameObject&, GameObject& c) { c.transform()->SetLocalPosition(Vector3(1, 0, 0)); }},
        {"its parent moved", [](GameObject& p, GameObject&) { p.transform()->SetLocalPosition(Vector3(0, 2, 0)); }},
        {"its parent moved again", [](GameObject& p, GameObject&) { p.transform()->SetLocalPosition(Vector3(0, 3, 0)); }},
        {"put on another layer", [](GameObject&, GameObject& c) { c.SetLayer(7); }},
        {"placed and turned at once",
         [](GameObject&, GameObject& c) { c.transform()->SetPositionAndRotation(Vector3(2, 0, 0), math::Euler(0, 30, 0)); }},
    };
    for (const auto& c : cases) {
        (void)child->transform()->position();
        const int before = listener.told;
        c.change(*parent, *child);
        EXPECT_GT(listener.told, before) << c.name;
    }
    child->SetLayer(7);  // the same layer: no change
    {
        CountingListener shortLived;
        child->transform()->AddListener(&shortLived);
    }
    child->transform()->SetLocalPosition(Vector3(5, 0, 0));  // the short-lived one is gone
    EXPECT_EQ(listener.listenedTransform(), child->transform());
    Object::Destroy(child);
    world.Step();
    EXPECT_EQ(listener.listenedTransform(), nullptr);
}
