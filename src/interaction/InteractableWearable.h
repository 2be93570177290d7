// InteractableWearable: the role of an item a character can hold in a hand, wear on its head
// or carry on its body (a plush, a hat, a backpack, the guitar). It keeps a pose for each
// place. Put on, the item hangs from the body part's pivot, moves with the wearer, is held busy
// and cannot be touched directly; a drag on the wearer's body part (ReleaseWearable), another
// item taking its place, or a drag of the item itself takes it off again.
#pragma once

#include "characters/CharacterBodyPart.h"
#include "interaction/InteractableRole.h"
#include "platform/core/MathUtil.h"

namespace platform {
class Transform;
}

class Character;
class IWearableEvents;
class Interactable;

class InteractableWearable : public InteractableRole {
public:
    // The push an item gets when it is flung off, per unit of its direction from the room's
    // group of interactables (x, y, z): three and a half times stronger in depth than sideways.
    static constexpr float kFlingX = -100.0f;
    static constexpr float kFlingY = -200.0f;
    static constexpr float kFlingZ = -350.0f;

    // Scene settings: where the item may go, and its pose at each place (local position of the
    // root, Euler degrees and scale of the View).
    bool IsWearableOnHead = false;
    bool IsWearableOnHand = true;
    bool IsWearableOnBody = false;
    platform::Vector3 PositionOnWearingHand{0.0f};
    platform::Vector3 RotationOnWearingHand{0.0f};
    platform::Vector3 ScaleOnWearingHand{0.6f};
    platform::Vector3 PositionOnWearingHead{0.0f};
    platform::Vector3 RotationOnWearingHead{0.0f};
    platform::Vector3 ScaleOnWearingHead{1.0f};
    platform::Vector3 PositionOnWearingBody{0.0f};
    platform::Vector3 RotationOnWearingBody{0.0f};
    platform::Vector3 ScaleOnWearingBody{1.0f};
    bool HideHair = false;        // worn on the head, it asks the wearer to hide its top hair
    bool babyCanCatchIt = false;  // the baby may hold it (and only such body items fit the baby)

    bool IsWeared = false;
    Character* characterWhoWearsThis = nullptr;
    platform::Transform* bodyPivot = nullptr;
    CharacterBodyPart bodyPart = CharacterBodyPart::NONE;
    ::Interactable* interactable = nullptr;
    IWearableEvents* wearableEvents = nullptr;

    // Hangs the item from `bodyPivot` of `character` in the pose of `part`.
    void OnWearing(Character* character, platform::Transform* pivot, CharacterBodyPart part);
    // Takes the item off into the current room; with force it is flung away from the wearer.
    void ReleaseFromWearing(bool releaseWithForce);

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FillRoleProperty(::Interactable& entity) override;
    // A drag of a worn item takes it off first, without force.
    void OnCarryStarted() override;
    // Its wearer answers for where a worn item is.
    bool IsHeldElsewhere() const override { return IsWeared; }
};
