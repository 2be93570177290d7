// Ray queries: what they hit, in which order, through which filters, into how much room; where
// shapes and static colliders are; and that stepping allocates nothing once warm.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "support/AllocCounter.h"

using namespace platform;
using namespace physics_test;
using testing_support::WorldTest;

namespace {

// The row of boxes has no Rigidbody, so its members are static colliders. Each test fires along
// the row and reads the shared hits buffer, which every cast fills again from index 0, so checks
// on hits belong right after the cast that filled them.
class RaycastTest : public WorldTest {
protected:
    // Three 1 m boxes in a row along +X at x = 2, 4, 6, on layers 13, 0 and 13; the middle
    // one is a trigger.
    void SetUp() override {
        near = MakeBox(world, "Near", Vector3(2, 0, 0), Vector3(1));
        middle = MakeBox(world, "Middle", Vector3(4, 0, 0), Vector3(1));
        far = MakeBox(world, "Far", Vector3(6, 0, 0), Vector3(1));
        near->SetLayer(13);
        far->SetLayer(13);
        middle->GetComponent<Collider>()->SetIsTrigger(true);
    }

    // Returns how many hits were written. The ray starts at the origin, outside all three boxes,
    // and is long enough to pass them all. Keep capacity at 8 or less, the size of hits.
    int Cast(int layerMask = Physics::kAllLayers, bool triggers = true, int capacity = 8) {
        return Physics::Raycast(Vector3(0, 0, 0), Vector3(1, 0, 0), 100.0f, hits, capacity, layerMask, triggers);
    }

    GameObject* near = nullptr;
    GameObject* middle = nullptr;
    GameObject* far = nullptr;
    RaycastHit hits[8];
};

}  // namespace

TEST_F(RaycastTest, HitsComeNearestFirstWithPointNormalAndDistance) {
    ASSERT_EQ(Cast(), 3);
    const char* order[] = {"Near", "Middle", "Far"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].collider->gameObject()->name, order[i]);
        // The front face lies half a box before its centre: 2 - 0.5 = 1.5, then 3.5 and 5.5. With
        // a unit direction from the origin, distance and point.x are the same number.
        EXPECT_NEAR(hits[i].distance, 1.5f + 2.0f * i, 1e-3f);
        EXPECT_NEAR(hits[i].point.x, 1.5f + 2.0f * i, 1e-3f);
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-3f);
        EXPECT_EQ(hits[i].rigidbody, nullptr);
    }
}

TEST_F(RaycastTest, ALayerMaskSeesOnlyItsLayers) {
    // A mask holds one bit per layer, so 1 << 13 lets through layer 13 alone and the box on layer
    // 0 drops out from between the other two.
    ASSERT_EQ(Cast(1 << 13), 2);
    EXPECT_EQ(hits[0].collider->gameObject(), near);
    EXPECT_EQ(hits[1].collider->gameObject(), far);
    ASSERT_EQ(Cast(1 << 0), 1);
    EXPECT_EQ(hits[0].collider->gameObject(), middle);
    EXPECT_EQ(Cast(1 << 12), 0);
}

TEST_F(RaycastTest, TriggersAreHitUnlessLeftOut) {
    EXPECT_EQ(Cast(Physics::kAllLayers, true), 3);
    // With the trigger skipped, the far box moves up from index 2 to index 1, leaving no gap.
    ASSERT_EQ(Cast(Physics::kAllLayers, false), 2);
    EXPECT_EQ(hits[1].collider->gameObject(), far);
}

TEST_F(RaycastTest, TheBufferGetsTheNearestHitsItHasRoomFor) {
    // Cleared first, so that a third hit written past the capacity of 2 would show up below.
    hits[2].collider = nullptr;
    ASSERT_EQ(Cast(Physics::kAllLayers, true, 2), 2);
    EXPECT_EQ(hits[0].collider->gameObject(), near);
    EXPECT_EQ(hits[1].collider->gameObject(), middle);
    EXPECT_EQ(hits[2].collider, nullptr);  // untouched past the capacity
    // The count is of hits stored, not of shapes met: no room gives 0 although three boxes lie on
    // the ray.
    EXPECT_EQ(Cast(Physics::kAllLayers, true, 0), 0);
}

TEST_F(RaycastTest, TheRayStopsAtItsLength) {
    // 3.6 reaches just past the middle box's face at 3.5 and ends before the far one's at 5.5; 1.4
    // ends short of the first face at 1.5.
    EXPECT_EQ(Physics::Raycast(Vector3(0, 0, 0), Vector3(1, 0, 0), 3.6f, hits, 8), 2);
    EXPECT_EQ(Physics::Raycast(Vector3(0, 0, 0), Vector3(1, 0, 0), 1.4f, hits, 8), 0);
    // A ray with no direction hits nothing.
    EXPECT_EQ(Physics::Raycast(Vector3(0, 0, 0), Vector3(0.0f), 10.0f, hits, 8), 0);
}

TEST_F(RaycastTest, ACollidingBodysChildIsHitAsPartOfTheBody) {
    // The collider was there before the body, and no step runs before the cast, so the hit must
    // name the new body straight away.
    Rigidbody* body = near->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    ASSERT_EQ(Cast(1 << 13), 2);
    EXPECT_EQ(hits[0].rigidbody, body);
    EXPECT_EQ(hits[0].collider, near->GetComponent<Collider>());
}

TEST_F(RaycastTest, AStaticColliderMovedWithItsParentIsHitAtItsNewPlace) {
    // The shelf has no collider of its own. Only the board can be hit, and it moves solely because
    // its parent does.
    GameObject* shelf = world.Create("Shelf");
    GameObject* board = MakeBox(world, "Board", Vector3(0, 5, 0), Vector3(1, 0.1f, 1), shelf->transform());
    world.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->gameObject(), board);
    shelf->transform()->SetPosition(Vector3(0, 0, 10));
    world.Step();
    // The old place must be empty: the board now spans z = 9.5 to 10.5, while this ray falls at z
    // = 0. The mask 1 is the bit of layer 0.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit, 20.0f, 1));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 10), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->gameObject(), board);
    // The board is 0.1 thick around y = 5, so its top is at 5 + 0.05.
    EXPECT_NEAR(hit.point.y, 5.05f, 1e-3f);
    // Between steps, SyncTransforms brings a move in at once.
    shelf->transform()->SetLocalScale(Vector3(2.0f));
    Physics::SyncTransforms();
    // Doubling the shelf's scale also doubles the board's offset and thickness: the centre goes to
    // y = 10 and the top to 10 + 0.1. The ray starts at 20 because a start at 10 would lie inside
    // the board.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 20, 10), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.point.y, 10.1f, 1e-3f);
}

// Static colliders are looked at only when their transform says it may have changed: every
// way a board's pose or layer can change between steps reaches the physics.
TEST_F(WorldTest, AStaticBoardIsHitWhereverAnyChangeLeftIt) {
    struct Case {
        const char* name;
        void (*change)(GameObject& board, Transform& frame, Transform& shelf);
        Vector3 rayFrom;  // straight down from here hits the board afterwards
        // The layer case asks for layer 13 alone, so it misses if the physics still holds the
        // board under its old layer.
        int layerMask;
    };
    const Case cases[] = {
        {"ItsShelfMovedTwiceAndOnlyTheFrameReadBetween",
         [](GameObject&, Transform& frame, Transform& shelf) {
             shelf.SetPosition(Vector3(5, 0, 0));
             (void)frame.position();
             // Only the frame's pose has been read since the first move, not the board's. The
             // second move must still reach the board, or it would be left behind at x = 5.
             shelf.SetPosition(Vector3(10, 0, 0));
         },
         Vector3(10, 10, 0), Physics::kAllLayers},
        {"MovedAsItsShapeChanged",
         [](GameObject& board, Transform&, Transform&) {
             // A shape change and a move fall between the same two steps; handling the first must
             // not swallow the second.
             board.GetComponent<BoxCollider>()->SetCenter(Vector3(0.0f));
             board.transform()->SetLocalPosition(Vector3(0, 5, 10));
         },
         Vector3(0, 10, 10), Physics::kAllLayers},
        {"MovedWhileSwitchedOff",
         [](GameObject& board, Transform&, Transform&) {
             // The move happens while the collider is out of play, so switching it on again has to
             // use the new pose, not the one it was switched off at.
             board.SetActive(false);
             board.transform()->SetLocalPosition(Vector3(0, 5, -10));
             board.SetActive(true);
         },
         Vector3(0, 10, -10), Physics::kAllLayers},
        {"PutOnAnotherLayerInPlace",
         [](GameObject& board, Transform&, Transform&) { board.SetLayer(13); }, Vector3(0, 10, 0), 1 << 13},
    };
    for (const Case& c : cases) {
        GameObject* shelf = world.Create(std::string(c.name) + "Shelf");
        GameObject* frame = world.Create("Frame", shelf->transform());
        GameObject* board = MakeBox(world, "Board", Vector3(0, 5, 0), Vector3(1, 0.1f, 1), frame->transform());
        // Puts the board into the physics at its first place, so that what follows is a change to
        // a known collider and not its first placing.
        world.Step();
        c.change(*board, *frame->transform(), *shelf->transform());
        world.Step();
        RaycastHit hit;
        // The && keeps hit.collider from being read when the ray missed.
        EXPECT_TRUE(Physics::Raycast(c.rayFrom, Vector3(0, -1, 0), hit, 20.0f, c.layerMask) && hit.collider->gameObject() == board)
            << c.name;
        // A second move after a quiet step is followed too.
        shelf->transform()->SetPosition(shelf->transform()->position() + Vector3(0, 0, 30));
        world.Step();
        // The shelf moved by an offset, so each case's ray shifts by the same 30: in the first
        // case the shelf goes from (10, 0, 0) to (10, 0, 30).
        EXPECT_TRUE(Physics::Raycast(c.rayFrom + Vector3(0, 0, 30), Vector3(0, -1, 0), hit, 20.0f, c.layerMask) &&
                    hit.collider->gameObject() == board)
            << c.name << ", moved again";
        // Every case starts its board at (0, 5, 0), so the last board must be gone before the next
        // case casts.
        Object::Destroy(shelf);
        world.Step();
    }
}

TEST_F(RaycastTest, AStaticShelfThatMovesAwayDropsWhatSleptOnIt) {
    GameObject* shelf = MakeBox(world, "Shelf", Vector3(0, 2, 10), Vector3(2, 0.2f, 2));
    Rigidbody* book = MakeBodyBox(world, "Book", Vector3(0, 2.4f, 10), Vector3(0.4f));
    world.StepSeconds(4.0f);
    ASSERT_TRUE(book->IsSleeping());
    // The shelf now spans x = 4 to 6, clear of the book at x = 0. There is no floor here, so a
    // woken book falls below zero within the second, while one left asleep would hang near y =
    // 2.3.
    shelf->transform()->SetPosition(Vector3(5, 2, 10));
    world.StepSeconds(1.0f);
    EXPECT_LT(book->transform()->position().y, 0.0f);
}

struct ShapeCase {
    const char* name;
    void (*build)(GameObject* go);
    float expectedHitX;  // the ray comes from +X along the X axis towards the object at x = 0
};

class ShapePlacementTest : public WorldTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapePlacementTest, ShapesSitWhereCentreSizeAndScaleSayAndAreHitOnlyFromOutside) {
    GameObject* go = world.Create("Shape");
    // No step follows the build, so the ray must find the shape where the components alone have
    // put it.
    GetParam().build(go);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(50, 0, 0), Vector3(-1, 0, 0), hit)) << GetParam().name;
    EXPECT_NEAR(hit.point.x, GetParam().expectedHitX, 2e-3f) << GetParam().name;
    // A ray that starts just inside the shape does not hit it on the way out.
    const Vector3 inside(GetParam().expectedHitX - 0.01f, 0, 0);
    EXPECT_FALSE(Physics::Raycast(inside, Vector3(1, 0, 0), hit)) << GetParam().name;
}

// The last argument turns each case's name into its test's name, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapePlacementTest,
    ::testing::Values(
        ShapeCase{"BoxWithCentre",
                  [](GameObject* go) {
                      auto* b = go->AddComponent<BoxCollider>();
                      b->SetSize(Vector3(2, 1, 1));
                      // Centre 1 plus half of the size 2 puts the face at 2.0.
                      b->SetCenter(Vector3(1, 0, 0));
                  },
                  2.0f},
        ShapeCase{"ScaledSphere",
                  [](GameObject* go) {
                      // 0.5 times the Y scale of 3 gives 1.5, even though the ray comes along X,
                      // where the scale is 1.
                      go->AddComponent<SphereCollider>()->SetRadius(0.5f);
                      go->transform()->SetLocalScale(Vector3(1, 3, 1));  // the largest axis counts
                  },
                  1.5f},
        ShapeCase{"CapsuleAlongX",
                  [](GameObject* go) {
                      auto* c = go->AddComponent<CapsuleCollider>();
                      c->SetRadius(0.25f);
                      // The height includes the round ends: the tip is at 3 / 2 = 1.5, not a
                      // radius further out.
                      c->SetHeight(3.0f);
                      c->SetDirection(0);
                  },
                  1.5f},
        ShapeCase{"CapsuleAlongYSeenFromTheSide",
                  [](GameObject* go) {
                      auto* c = go->AddComponent<CapsuleCollider>();
                      c->SetRadius(0.25f);
                      c->SetHeight(3.0f);
                  },
                  0.25f},
        ShapeCase{"TurnedScaledBox",
                  [](GameObject* go) {
                      go->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 4));
                      go->transform()->SetEulerAngles(Vector3(0, 90, 0));  // its Z now lies along X
                      // Scale works along the box's own axes: the depth of 4 becomes 2, and half
                      // of that, turned onto X, gives 1.0.
                      go->transform()->SetLocalScale(Vector3(1, 1, 0.5f));
                  },
                  1.0f},
        ShapeCase{"ResizedAfterEnable",
                  [](GameObject* go) {
                      auto* b = go->AddComponent<BoxCollider>();
                      // Brings the box into the physics at its first size, so the resize has to
                      // replace a shape already in use; 6 / 2 gives the 3.0.
                      Physics::SyncTransforms();
                      b->SetSize(Vector3(6, 1, 1));
                  },
                  3.0f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WorldTest, SteppingAndRaycastingAllocateNothingOnceWarm) {
    // Boxes settling, a kinematic ball sweeping to and fro through a trigger, rays each frame.
    struct Counter : Component {
        int enters = 0;
        int exits = 0;
        int hits = 0;
        void OnTriggerEnter(Collider&) override { ++enters; }
        void OnTriggerExit(Collider&) override { ++exits; }
        void OnCollisionEnter(const Collision&) override { ++hits; }
    };
    // Gives the landing boxes a receiver, so collision callbacks run as well as trigger ones.
    MakeFloor(world)->AddComponent<Counter>();
    // Four columns at x = -3 to 3 in three rows at z = 0, 2 and 4, each box 0.6 higher than the
    // one before, so they land one after another and clear of the zone at z = -4.
    for (int i = 0; i < 12; ++i) MakeBodyBox(world, "Box", Vector3(-3.0f + (i % 4) * 2.0f, 1.0f + i * 0.6f, (i / 4) * 2.0f));
    GameObject* zone = MakeBox(world, "Zone", Vector3(0, 1, -4), Vector3(1));
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    Counter* zoneCounter = zone->AddComponent<Counter>();
    Rigidbody* sweeper = MakeBall(world, "Sweeper", Vector3(-3, 1, -4), 0.3f);
    sweeper->SetIsKinematic(true);
    RaycastHit rayHits[16];
    auto frame = [&](int i) {
        // One sweep to and fro takes about 63 frames and crosses the zone twice.
        sweeper->transform()->SetPosition(Vector3(3.0f * std::sin(i * 0.1f), 1, -4));
        Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), 20.0f, rayHits, 16);
        world.Step();
    };
    // Warm-up: ten seconds for the boxes to settle and buffers to reach their size. The measured
    // loop goes on from frame 600, so the ball's path has no jump.
    for (int i = 0; i < 600; ++i) frame(i);
    const int entersBefore = zoneCounter->enters;
    testing_support::AllocationScope ours;
    // Bullet's allocations have a counter of their own, so both counts are taken after the warm-up
    // and checked separately.
    const std::uint64_t bulletBefore = PhysicsWorld::BulletAllocationCount();
    for (int i = 600; i < 3600; ++i) frame(i);
    EXPECT_EQ(ours.Count(), 0u);
    EXPECT_EQ(PhysicsWorld::BulletAllocationCount() - bulletBefore, 0u);
    // The measured frames hold about 95 crossings, so 20 leaves ample room.
    EXPECT_GT(zoneCounter->enters - entersBefore, 20);  // the callbacks did run meanwhile
    // Holds because the last frame, 3599, leaves the ball near x = 2.95, outside the zone. Another
    // frame count could end inside it, one exit short.
    EXPECT_EQ(zoneCounter->exits, zoneCounter->enters);
}
