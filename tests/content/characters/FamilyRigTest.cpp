// The six family members as built: each has the named attachment points, the four body-part
// touch areas (off) and receiver boxes (triggers on the receiver layer), one eye set showing
// and the mouth shut, the look variants laid out so that only the starting look shows, and
// an animator whose states are all there and never put a foot through the floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/CharacterClips.h"
#include "content/characters/FamilyMembers.h"
#include "interaction/Interactable.h"
#include "platform/anim/Animator.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

namespace {

using content::CharacterRig;
using content::FamilyMember;

constexpr int kReceiverLayer = 13;

class FamilyRigTest : public testing_support::WorldTest, public testing::WithParamInterface<FamilyMember> {
protected:
    void SetUp() override {
        testing_support::AddManagers(world.scene());
        platform::GameObject* holder = world.Create("Room");
        parts.root = holder->transform();
        parts.view = world.Create("View", parts.root)->transform();
        parts.solids = world.Create("Solids", parts.root)->transform();
        parts.interactables = world.Create("Interactables", parts.root)->transform();
        rig = content::MakeFamilyMember(GetParam(), parts, platform::Vector3(0.0f));
        world.Step();
    }

    int ActiveCount(const std::vector<platform::GameObject*>& objects) const {
        int n = 0;
        for (const platform::GameObject* o : objects) n += o->activeSelf() ? 1 : 0;
        return n;
    }

    content::RoomParts parts;
    CharacterRig rig;
};

TEST_P(FamilyRigTest, HasItsPivotsTouchAreasAndReceivers) {
    ASSERT_NE(rig.interactable, nullptr);
    EXPECT_EQ(rig.interactable->gameObject()->name, content::NameOf(GetParam()));
    EXPECT_EQ(rig.interactable->InteractableType, InteractableType::CHARACTER);
    for (platform::Transform* pivot : {rig.headPivot, rig.leftHandPivot, rig.rightHandPivot, rig.bodyPivot, rig.mouthPivot}) {
        ASSERT_NE(pivot, nullptr);
        EXPECT_TRUE(pivot->IsChildOf(rig.interactable->View->transform()));
    }
    EXPECT_EQ(rig.headPivot->gameObject()->name, "HeadPivot");
    EXPECT_EQ(rig.mouthPivot->gameObject()->name, "mouthPivot");
    // The head's pivot is the highest of them, above the mouth, whatever the member's size.
    EXPECT_GT(rig.headPivot->position().y, rig.mouthPivot->position().y);
    for (int part = 0; part < content::kRigParts; ++part) {
        SCOPED_TRACE(part);
        ASSERT_NE(rig.touchDetectors[static_cast<std::size_t>(part)], nullptr);
        EXPECT_FALSE(rig.touchDetectors[static_cast<std::size_t>(part)]->isActiveAndEnabled());
        platform::BoxCollider* box = rig.receivers[static_cast<std::size_t>(part)];
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        EXPECT_EQ(box->gameObject()->layer(), kReceiverLayer);
    }
    EXPECT_TRUE(rig.interactable->TouchCollider->isActiveAndEnabled());
}

TEST_P(FamilyRigTest, ShowsOnlyItsStartingLook) {
    ASSERT_NE(rig.eyesNormal, nullptr);
    EXPECT_TRUE(rig.eyesNormal->activeSelf());
    EXPECT_FALSE(rig.eyesSmile->activeSelf());
    EXPECT_FALSE(rig.eyesSurprise->activeSelf());
    ASSERT_NE(rig.mouth, nullptr);
    EXPECT_FALSE(rig.mouth->activeSelf());
    EXPECT_FALSE(rig.wetParticles->activeSelf());

    const FamilyMember m = GetParam();
    const bool human = m != FamilyMember::Baby && m != FamilyMember::Cat;
    for (std::size_t outfit = 0; outfit < rig.outfits.size(); ++outfit) {
        SCOPED_TRACE(outfit);
        EXPECT_EQ(rig.outfits[outfit].empty(), !human);
        // Each outfit is its own set of pieces, all on for the first outfit and off for the rest.
        EXPECT_EQ(ActiveCount(rig.outfits[outfit]), outfit == 0 ? static_cast<int>(rig.outfits[outfit].size()) : 0);
    }
    if (m == FamilyMember::Baby) {
        EXPECT_TRUE(rig.diapers[0]->activeSelf());
        EXPECT_FALSE(rig.diapers[1]->activeSelf());
        EXPECT_FALSE(rig.diapers[2]->activeSelf());
    }
    // Haircut i shows when i + 1 = colour + 4 x cut: the starting cut and colour of each member.
    struct Start {
        std::size_t variants;
        int cut;
        int colour;
    };
    const Start starts[] = {{24, 5, 3}, {24, 5, 3}, {24, 0, 3}, {24, 4, 3}, {8, 0, 1}, {0, 0, 0}};
    const Start& start = starts[static_cast<int>(m)];
    ASSERT_EQ(rig.hairCuts.size(), start.variants);
    if (start.variants > 0) {
        EXPECT_EQ(ActiveCount(rig.hairCuts), 1);
        EXPECT_TRUE(rig.hairCuts[static_cast<std::size_t>(start.colour + 4 * start.cut - 1)]->activeSelf());
    }
    EXPECT_EQ(rig.beards.size(), m == FamilyMember::Father ? 12u : 0u);
    if (m == FamilyMember::Father) {
        EXPECT_TRUE(rig.beards[static_cast<std::size_t>(3 - 1)]->activeSelf());  // beard 0 in colour 3
    }
    EXPECT_EQ(rig.eyeColors.size(), m == FamilyMember::Cat ? 0u : 4u);
    if (!rig.eyeColors.empty()) {
        EXPECT_EQ(ActiveCount(rig.eyeColors), 1);
    }
}

// The parts that touch the floor, by the names the builders give them.
void Feet(platform::Transform* t, std::vector<platform::Transform*>& out) {
    const std::string& name = t->gameObject()->name;
    if (name == "Shoe" || name == "Paw" || (name == "End" && t->parent()->gameObject()->name.find("Leg") != std::string::npos))
        out.push_back(t);
    for (int i = 0; i < t->childCount(); ++i) Feet(t->GetChild(i), out);
}

TEST_P(FamilyRigTest, EveryStateExistsAndKeepsTheFeetOutOfTheFloor) {
    ASSERT_NE(rig.animator, nullptr);
    std::vector<platform::Transform*> feet;
    Feet(rig.interactable->View->transform(), feet);
    ASSERT_GE(feet.size(), 2u);
    const float floor = rig.interactable->View->transform()->position().y;
    for (std::string_view state : content::StateNamesOf(content::RigKindOf(GetParam()))) {
        SCOPED_TRACE(std::string(state));
        ASSERT_TRUE(rig.animator->HasState(state));
        for (int step = 0; step <= 10; ++step) {
            rig.animator->Play(state, 0, static_cast<float>(step) / 10.0f, 0.0f);
            for (platform::Transform* foot : feet) EXPECT_GE(foot->position().y - floor, 0.0f) << "at " << step * 10 << "%";
            EXPECT_GT(rig.headPivot->position().y - floor, 0.1f);
        }
        const platform::AnimatorStateInfo info = rig.animator->GetCurrentAnimatorStateInfo();
        // A surprise or a dressing wiggle is a single short move; the rest loop.
        const bool once = state.find("Surprise") != std::string_view::npos || state.find("Wearing") != std::string_view::npos;
        EXPECT_EQ(info.loop, !once);
        EXPECT_GE(info.length, 0.6f);
        EXPECT_LE(info.length, once ? 1.5f : 4.5f);
    }
}

TEST(FamilyStates, AreNamedAsTheGameAsksForThem) {
    using content::RigKind;
    const auto has = [](RigKind kind, std::string_view name) {
        for (std::string_view s : content::StateNamesOf(kind))
            if (s == name) return true;
        return false;
    };
    EXPECT_TRUE(has(RigKind::Adult, "Adult Idle Sit"));
    EXPECT_TRUE(has(RigKind::Kid, "Kid Trycicle"));
    EXPECT_FALSE(has(RigKind::Adult, "Adult Trycicle"));
    EXPECT_TRUE(has(RigKind::Cat, "Cat Eating"));
    EXPECT_FALSE(has(RigKind::Baby, "Baby Walking"));
    EXPECT_EQ(content::StateNamesOf(RigKind::Adult).size(), 6u);
    EXPECT_EQ(content::StateNamesOf(RigKind::Kid).size(), 7u);
    EXPECT_EQ(content::StateNamesOf(RigKind::Baby).size(), 4u);
    EXPECT_EQ(content::StateNamesOf(RigKind::Cat).size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Members, FamilyRigTest,
                         testing::Values(FamilyMember::Father, FamilyMember::Mother, FamilyMember::Son,
                                         FamilyMember::Daughter, FamilyMember::Baby, FamilyMember::Cat),
                         [](const testing::TestParamInfo<FamilyMember>& m) { return std::string(content::NameOf(m.param)); });

}  // namespace
