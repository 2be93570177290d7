// The family in the real house as it is built: each member waits in its room, listed there,
// standing on the floor; a finger picks it up and flings it, and it lands on its feet in the
// same room.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "content/characters/Family.h"
#include "content/house/House.h"
#include "core/CameraController2D.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "content/house/HouseFixture.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

namespace {

using content::FamilyMember;

using house_testing::kRoomSpacing;
constexpr int kRoomOf[] = {1, 1, 2, 2, 4, 1};  // by FamilyMember

class FamilyInHouseTest : public house_testing::HouseFixture, public testing::WithParamInterface<FamilyMember> {
protected:
    void SetUp() override {
        BuildAndLoad();
        ShowRoom(kRoomOf[static_cast<int>(GetParam())]);
        // The house brings the family in: find the member among its room's characters.
        for (Character* c : layout.rooms[static_cast<std::size_t>(kRoomOf[static_cast<int>(GetParam())])]->RoomCharacters)
            if (c->gameObject()->name == content::NameOf(GetParam())) member = c;
        ASSERT_NE(member, nullptr);
    }

    // Standing: its look's origin (between the feet) on the floor, and not turned over.
    void ExpectStandingInItsRoom() {
        const platform::Transform* view = member->interactable->View->transform();
        EXPECT_NEAR(view->position().y, 0.0f, 0.06f);
        const platform::Vector3 up = view->up();
        EXPECT_GT(up.y, 0.99f) << "tipped over: up is " << up.x << ", " << up.y << ", " << up.z;
        const float roomX = static_cast<float>(kRoomOf[static_cast<int>(GetParam())]) * kRoomSpacing;
        EXPECT_LT(std::abs(view->position().x - roomX), 4.75f);
        EXPECT_EQ(member->ActualRoomNumber, kRoomOf[static_cast<int>(GetParam())]);
        EXPECT_TRUE(layout.rooms[static_cast<std::size_t>(member->ActualRoomNumber)]->RoomCharacters.Contains(member));
    }

    Character* member = nullptr;
};

TEST_P(FamilyInHouseTest, WaitsInItsRoomStandingOnTheFloor) {
    world.StepSeconds(2.0f);
    ExpectStandingInItsRoom();
    EXPECT_EQ(member->gameObject()->name, content::NameOf(GetParam()));
    ASSERT_NE(member->characterAnimation, nullptr);
    EXPECT_TRUE(member->characterAnimation->animator->GetCurrentAnimatorStateInfo().name.ends_with("Idle"));
}

TEST_P(FamilyInHouseTest, IsCarriedAndFlungAndLandsOnItsFeet) {
    world.StepSeconds(0.5f);
    const platform::Vector2 at = world.ScreenPointOf(member->interactable->TouchCollider->worldCenter());
    world.Press(at);
    world.Step();
    for (int i = 1; i <= 6; ++i) {
        world.Move(at + platform::Vector2(30.0f * i, 25.0f * i));
        world.Step();
    }
    ASSERT_TRUE(member->interactable->DragAndDrop->IsDragging);
    // Carried, it takes no items and none of its worn things can be pulled off.
    EXPECT_FALSE(member->HeadReceiver->enabled());
    EXPECT_FALSE(member->HeadTouchDetector->isActiveAndEnabled());
    world.Release();
    world.StepSeconds(4.0f);
    ExpectStandingInItsRoom();
    EXPECT_TRUE(member->HeadReceiver->enabled());
    EXPECT_FALSE(member->HeadTouchDetector->isActiveAndEnabled());  // nothing is worn there
}

INSTANTIATE_TEST_SUITE_P(Members, FamilyInHouseTest,
                         testing::Values(FamilyMember::Father, FamilyMember::Mother, FamilyMember::Son,
                                         FamilyMember::Daughter, FamilyMember::Baby, FamilyMember::Cat),
                         [](const testing::TestParamInfo<FamilyMember>& m) { return std::string(content::NameOf(m.param)); });

}  // namespace
