// The built house left alone: the family breathes and blinks while every body, the family's
// own included, sleeps; and the receivers on their animated body parts are still where a drop
// looks for them, moment by moment.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "content/house/HouseFixture.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace {

class HouseAtRestTest : public house_testing::HouseFixture {
protected:
    std::vector<Character*> Family() {
        std::vector<Character*> family;
        world.engine().FindObjectsOfType(family);
        return family;
    }

    // Whether a ray at the receiver's middle as it is now, on the receivers' layer, meets it.
    static bool RayFinds(const Collider* receiver) {
        const Vector3 middle = receiver->transform()->TransformPoint(receiver->center());
        const Vector3 down(0.0f, -1.0f, 0.0f);
        RaycastHit hits[16];
        const int n = Physics::Raycast(middle - down * 2.0f, down, 4.0f, hits, 16,
                                       static_cast<int>(InteractableDragAndDrop::layerMaskForReceiversRaycast), true);
        return std::any_of(hits, hits + n, [&](const RaycastHit& hit) { return hit.collider == receiver; });
    }
};

}  // namespace

TEST_F(HouseAtRestTest, EveryBodySleepsWhileTheFamilyBreathesAndItsReceiversFollow) {
    ShowRoom(1);
    world.StepSeconds(4.0f);
    const std::vector<Character*> family = Family();
    ASSERT_EQ(family.size(), 6u);

    std::vector<Rigidbody*> bodies;
    world.engine().FindObjectsOfType(bodies);
    for (const Rigidbody* body : bodies) {
        if (!body->isKinematic()) {
            EXPECT_TRUE(body->IsSleeping()) << body->gameObject()->name << " is awake";
        }
    }

    // Over half a second of breathing, each body receiver moves and a ray finds it each time.
    for (Character* member : family) {
        const Collider* receiver = member->BodyReceiver;
        ASSERT_NE(receiver, nullptr) << member->gameObject()->name;
        const Transform* t = receiver->transform();
        const Vector3 firstPlace = t->position();
        const Vector3 firstSize = t->lossyScale();
        float moved = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            world.Step();
            moved = std::max({moved, glm::length(t->position() - firstPlace), glm::length(t->lossyScale() - firstSize)});
            EXPECT_TRUE(RayFinds(receiver)) << member->gameObject()->name << " at frame " << frame;
        }
        EXPECT_GT(moved, 1e-4f) << member->gameObject()->name << "'s body neither moved nor breathed";
        EXPECT_TRUE(member->interactable->Rigidbody->IsSleeping()) << member->gameObject()->name;
    }
}
