// Piles: members given to the finger one at a time and taken back, holders that refuse
// strangers, full holders and doors, hidden members, and members sent home.
#include <vector>

#include <gtest/gtest.h>

#include "core/Door.h"
#include "interaction/DragAndDropFromCluster.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractionScene.h"
#include "interaction/ReceiverCluster.h"
#include "platform/input/BoxTouchArea.h"

using namespace interaction_test;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// A pile on the floor in front of the camera: its members stand in a column in the group, its
// receiver box is a wall behind everything the finger carries, so every release is offered
// to it.
struct Pile {
    GameObject* root = nullptr;
    ReceiverCluster* holder = nullptr;
    platform::Transform* group = nullptr;
    GameObject* touch = nullptr;
    // In creation order, lowest first. Entries stay here when a member leaves the group, so tests
    // can follow one that was carried off.
    std::vector<Thing> members;
};

struct PileDesign {
    const char* name = "Pile";
    Vector3 at{9.5f, 0.25f, 0.5f};  // the first member's centre
    float wallZ = 6.0f;             // depth of the receiver box
    int members = 3;
    int max = 5;
    bool hideMembers = false;
    bool hideAfterCollected = false;
    Door* door = nullptr;
};

class ClusterTest : public InteractionScene {
protected:
    // Used both to place the start members and as the holder's own spacing, so members begin at
    // slot heights.
    static constexpr float kSeparationY = 0.55f;

    // Builds holder, group, touch area and members under one inactive root and wakes them
    // together, so the holder finds its settings and start members complete. The frame at the end
    // lets the pile start before a test touches it.
    Pile MakePile(const PileDesign& d) {
        Pile pile;
        pile.root = world.Create(d.name);
        pile.root->SetActive(false);
        pile.root->SetLayer(InteractableDragAndDrop::kReceiverLayer);
        pile.root->transform()->SetPosition({d.at.x, 1.5f, d.wallZ});
        auto* box = pile.root->AddComponent<platform::BoxCollider>();
        box->SetSize({6.0f, 12.0f, 0.2f});
        // A trigger, so the big box does not push things away or catch them as they fall.
        box->SetIsTrigger(true);
        pile.holder = pile.root->AddComponent<ReceiverCluster>();
        pile.group = world.Create(std::string(d.name) + "Group", pile.root->transform())->transform();
        pile.group->SetPosition(d.at);
        pile.holder->ClusterGroup = pile.group;
        pile.holder->MaxClusterMembers = d.max;
        pile.holder->SeparationBetweenMembersInY = kSeparationY;
        pile.holder->HideMembers = d.hideMembers;
        pile.holder->OwnerDoor = d.door;

        pile.touch = world.Create(std::string(d.name) + "Touch", pile.root->transform());
        // One side length nearer the camera than the members, so the finger meets the touch area
        // first.
        pile.touch->transform()->SetPosition(d.at + Vector3(0.0f, 0.0f, -kSide));
        pile.touch->AddComponent<platform::BoxTouchArea>()->size = Vector2(0.8f, 0.8f);
        pile.touch->AddComponent<DragAndDropFromCluster>()->Cluster = pile.holder;

        for (int i = 0; i < d.members; ++i)
            pile.members.push_back(MakeMember(std::string(d.name) + std::to_string(i),
                                              d.at + Vector3(0.0f, kSeparationY * static_cast<float>(i), 0.0f),
                                              d.hideAfterCollected, pile.group));
        pile.root->SetActive(true);
        world.Step();
        return pile;
    }

    // A member; inside `group` it wakes with its pile.
    Thing MakeMember(const std::string& name, Vector3 at, bool hideAfterCollected = false,
                     platform::Transform* group = nullptr) {
        return MakeThing(name, at, [&](Thing& t) {
            t.root->AddComponent<InteractableCluster>()->HideAfterCollected = hideAfterCollected;
            if (group) t.root->transform()->SetParent(group, true);
        });
    }

    // Presses on the pile and drags the finger up by `moves` steps, a frame each.
    Vector2 PullFrom(const Pile& pile, int moves) {
        // Aims at the touch area and not at a member. The finger stays down at the end, so a test
        // must call Release itself; the returned point is where the finger stopped.
        Vector2 at = world.ScreenPointOf(pile.touch->transform()->position());
        world.Press(at);
        world.Step();
        for (int i = 0; i < moves; ++i) {
            at += Vector2(0.0f, 15.0f);
            world.Move(at);
            // One frame for each move, so the pile can hand the member over and the member can
            // then follow the remaining moves.
            world.Step();
        }
        return at;
    }

    // Searches the start members rather than the group, because a member under the finger has left
    // the group. Null means the pile gave nothing.
    static const Thing* Dragged(const Pile& pile) {
        for (const Thing& t : pile.members)
            if (t.drag->IsDragging) return &t;
        return nullptr;
    }
};

TEST_F(ClusterTest, StartMembersAreFrozenInTheirSlotsAndCannotBeGrabbedDirectly) {
    Pile pile = MakePile({});
    // Lets the slides into the slots end, since a sliding member still counts as busy.
    Settle();
    EXPECT_EQ(pile.holder->ActualClusterMembers, 3);
    for (const Thing& t : pile.members) {
        EXPECT_TRUE(t.interactable->InteractableCluster->IsInCluster) << t.root->name;
        EXPECT_EQ(t.interactable->InteractableCluster->ParentCluster, pile.holder);
        EXPECT_TRUE(t.body->isKinematic());
        EXPECT_FALSE(t.interactable->TouchCollider->enabled());
        EXPECT_FALSE(t.interactable->GetBusy()) << "the slide into the slot is over";
    }
    // The group's children run newest first: the last child was collected first.
    EXPECT_EQ(pile.group->GetChild(2)->gameObject(), pile.members[0].root);
    // Slot k stands k separations up, whatever order the pile collected them in.
    std::vector<float> heights;
    // Goes through the children backwards to read slots 0, 1 and 2, expected at heights 0, 0.55
    // and 1.10.
    for (int i = 0; i < 3; ++i) heights.push_back(pile.group->GetChild(2 - i)->localPosition().y);
    EXPECT_NEAR(heights[0], 0.0f, 1e-4f);
    EXPECT_NEAR(heights[2], 2.0f * kSeparationY, 1e-4f);
}

TEST_F(ClusterTest, AFingerOnThePileTakesTheOldestMemberAndCarriesItOn) {
    Pile pile = MakePile({});
    Settle();
    PullFrom(pile, 6);
    const Thing* carried = Dragged(pile);
    ASSERT_NE(carried, nullptr) << "the finger went on dragging a member";
    EXPECT_EQ(carried->root, pile.members[0].root) << "the one collected longest ago";
    EXPECT_EQ(pile.holder->ActualClusterMembers, 2);
    EXPECT_FALSE(carried->interactable->InteractableCluster->IsInCluster);
    // Out of the group, so the pile's transform no longer carries it.
    EXPECT_NE(carried->root->transform()->parent(), pile.group);
    EXPECT_FALSE(carried->body->isKinematic());
    EXPECT_GE(carried->drag->frameCount, 4) << "the same finger's moves drive it";
    EXPECT_FALSE(pile.touch->GetComponent<platform::TouchArea>()->enabled()) << "the pile lets the finger go";
    // Just past the 0.3 s for which the pile ignores touches.
    world.StepSeconds(0.35f);
    EXPECT_TRUE(pile.touch->GetComponent<platform::TouchArea>()->enabled()) << "and takes touches again 0.3 s later";

    // Let go over the pile's own box: it goes back in, sliding into the next free slot.
    Release();
    world.StepSeconds(0.3f);
    EXPECT_EQ(pile.holder->ActualClusterMembers, 3);
    EXPECT_TRUE(pile.members[0].interactable->InteractableCluster->IsInCluster);
    EXPECT_EQ(pile.members[0].root->transform()->parent(), pile.group);
    // The two members left fill slots 0 and 1, so the returning one belongs in slot 2, at 1.10,
    // and not in its old place.
    EXPECT_NEAR(pile.members[0].root->transform()->localPosition().y, 2.0f * kSeparationY, 1e-3f);
}

TEST_F(ClusterTest, AThingThatIsNotAMemberOfThisHolderIsRefusedAndFalls) {
    const struct {
        const char* what;
        bool member;
        bool ofAnotherPile;
        int max;
        bool taken;
    } cases[] = {
        {"a member of another pile", true, true, 5, false},
        {"a thing that is no pile member", false, false, 5, false},
        {"a member without a home, into a full holder", true, false, 3, false},
        {"a member without a home, with room left", true, false, 5, true},
    };
    for (const auto& c : cases) {
        // Three start members: a limit of 3 makes the pile full, a limit of 5 leaves two places.
        Pile pile = MakePile({.max = c.max});
        // Its wall stands at depth 30, far behind the first pile's at 6, so releases are offered
        // to the first pile.
        Pile other = MakePile({.name = "Other", .at = {12.0f, 0.25f, 0.5f}, .wallZ = 30.0f, .members = 1});
        Thing loose = c.member ? MakeMember("Loose", kHome + Vector3(-1.5f, 0.0f, 0.0f)) : MakeThing("Loose", kHome + Vector3(-1.5f, 0.0f, 0.0f));
        // Gives the thing a home without putting it in that pile, so only ownership can be the
        // reason for the refusal.
        if (c.ofAnotherPile) loose.interactable->InteractableCluster->SetParentCluster(other.holder);
        Settle();
        Grab(loose, 6, {0.0f, 40.0f});
        world.StepSeconds(0.3f);
        // Remembered before the release, because a refused thing must drop from this height and
        // not hang there frozen.
        const float carriedAt = loose.position().y;
        Release();
        Settle();
        EXPECT_EQ(pile.holder->ActualClusterMembers, c.taken ? 4 : 3) << c.what;
        if (c.taken) {
            EXPECT_EQ(loose.root->transform()->parent(), pile.group) << c.what;
            EXPECT_EQ(loose.interactable->InteractableCluster->ParentCluster, pile.holder) << c.what;
        } else {
            EXPECT_FALSE(loose.body->isKinematic()) << c.what;
            EXPECT_LT(loose.position().y, carriedAt - 0.5f) << c.what << " falls instead of staying where it was let go";
            // The centre of a box lying on the floor is half a side up.
            EXPECT_NEAR(loose.position().y, kSide * 0.5f, 0.05f) << c.what << " rests on the floor";
        }
        // The cases share one world; a pile left standing would offer its wall to the next case's
        // release.
        for (GameObject* go : {pile.root, other.root, loose.root}) platform::Object::Destroy(go);
        world.Step();
    }
}

TEST_F(ClusterTest, AClosedDoorKeepsThePileFromGivingOrTaking) {
    Door* door = world.Create("CupboardDoor")->AddComponent<Door>();
    Pile pile = MakePile({.door = door});
    Thing loose = MakeMember("Loose", kHome + Vector3(-1.5f, 0.0f, 0.0f));
    Settle();

    PullFrom(pile, 6);
    EXPECT_EQ(Dragged(pile), nullptr);
    EXPECT_EQ(pile.holder->ActualClusterMembers, 3);
    Release();
    // Calls the holder directly, so the refusal is tested without depending on where a finger lets
    // go.
    EXPECT_FALSE(pile.holder->OnDragEndedOverThis(loose.interactable));
    EXPECT_EQ(pile.holder->ActualClusterMembers, 3);

    // The door starts closed; one tap opens it, and the same pull must now succeed.
    door->TapOnDoor();
    PullFrom(pile, 6);
    EXPECT_NE(Dragged(pile), nullptr);
    Release();
    // Time for the pulled member to slide back. The pile then holds 3 of 5, so there is room for
    // the loose one.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(pile.holder->OnDragEndedOverThis(loose.interactable));
}

TEST_F(ClusterTest, AHolderForNoMembersTakesNothingNotEvenItsStartMembers) {
    Pile pile = MakePile({.members = 2, .max = 0});
    Settle();
    EXPECT_EQ(pile.holder->ActualClusterMembers, 0);
    for (const Thing& t : pile.members) {
        // They stay children of the group but are never collected, so they remain free bodies.
        EXPECT_FALSE(t.interactable->InteractableCluster->IsInCluster);
        EXPECT_FALSE(t.body->isKinematic());
    }
    // Even a thing that started in this pile is refused when the limit is 0.
    EXPECT_FALSE(pile.holder->OnDragEndedOverThis(pile.members[0].interactable));
}

TEST_F(ClusterTest, AHiddenPileShowsOnlyTheMemberUnderTheFinger) {
    Pile pile = MakePile({.hideMembers = true});
    Settle();
    // Hidden means that the whole object is inactive, not just its picture.
    for (const Thing& t : pile.members) EXPECT_FALSE(t.root->activeSelf()) << t.root->name;
    PullFrom(pile, 6);
    const Thing* carried = Dragged(pile);
    ASSERT_NE(carried, nullptr);
    // Counts over all members, so a neighbour shown by mistake fails the test as well.
    int shown = 0;
    for (const Thing& t : pile.members) shown += t.root->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(carried->root->activeSelf());
    // Dropped back on the pile it is hidden again once it has slid in.
    Release();
    world.StepSeconds(0.3f);
    EXPECT_FALSE(carried->root->activeSelf());
    EXPECT_EQ(pile.holder->ActualClusterMembers, 3);
}

TEST_F(ClusterTest, AMemberSentHomeGoesBackIntoItsPile) {
    // The first case is a member again at the moment of release; the second first travels and
    // joins later, so it gets more time.
    const struct {
        const char* what;
        bool hideAfterCollected;
        bool inAtTheRelease;
        float backWithin;  // seconds
    } cases[] = {
        {"at once", false, true, 0.25f},
        {"after a jump to the pile", true, false, 0.65f},
    };
    for (const auto& c : cases) {
        // The wall stands behind the camera: nothing takes the member when it is let go.
        Pile pile = MakePile({.wallZ = -20.0f, .hideAfterCollected = c.hideAfterCollected});
        // Set on every member, since the test does not choose which one the pile hands out.
        for (Thing& t : pile.members) t.drag->BackToStartingPositionWhenReleased = true;
        Settle();
        PullFrom(pile, 8);
        const Thing* carried = Dragged(pile);
        ASSERT_NE(carried, nullptr) << c.what;
        world.StepSeconds(0.3f);
        Release();
        // Read right after the release, before another frame, to tell the two ways home apart.
        EXPECT_EQ(carried->interactable->InteractableCluster->IsInCluster, c.inAtTheRelease) << c.what;
        if (!c.inAtTheRelease) {
            world.StepSeconds(0.2f);
            EXPECT_TRUE(carried->interactable->GetBusy()) << c.what << " cannot be grabbed on its way";
        }
        // For the second case this comes on top of the 0.2 s above, 0.85 s in all.
        world.StepSeconds(c.backWithin);
        EXPECT_TRUE(carried->interactable->InteractableCluster->IsInCluster) << c.what;
        EXPECT_EQ(pile.holder->ActualClusterMembers, 3) << c.what;
        EXPECT_FALSE(carried->interactable->GetBusy()) << c.what;
        // The carried member is back in the group by now, so destroying the root clears it away
        // too.
        platform::Object::Destroy(pile.root);
        world.Step();
    }
}

}  // namespace
