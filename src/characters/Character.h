// Character: the role that makes an interactable a member of the family. It knows the
// character's kind, the four places where it holds or wears items (their pivots, slots, touch
// areas and receiver boxes), its room, its wet state and where it stood when it went into the
// dock. The same object carries the Interactable (whose InteractableCharacter points here) and
// one animation component derived from CharacterAnimationsBase.
//
// Touch areas of the body parts are on only while an item is worn there and the character is
// neither carried nor captured nor in the dock: a finger dragging there pulls the item off.
#pragma once

#include "characters/CharacterBodyPart.h"
#include "characters/CharacterType.h"
#include "characters/OutfitType.h"
#include "interaction/InteractableRole.h"
#include "platform/core/MathUtil.h"

namespace platform {
class Collider;
class GameObject;
class TouchArea;
class Transform;
}  // namespace platform

class CaptureCharacter;
class CharacterAnimationsBase;
class CharacterSelectionButton;
class Interactable;
class InteractableWearable;

class Character : public InteractableRole {
public:
    // Scene settings.
    ::CharacterType CharacterType = ::CharacterType::None;  // exactly one bit
    OutfitType characterOutfit = OutfitType::DRESS1;      // written by the outfit component only
    platform::Transform* HeadPivot = nullptr;
    platform::Transform* LeftHandPivot = nullptr;
    platform::Transform* RightHandPivot = nullptr;
    platform::Transform* BodyPivot = nullptr;
    platform::Transform* mouthPivot = nullptr;  // eaten food flies here
    // One over each body part, each carrying a ReleaseWearable for that part.
    platform::TouchArea* LeftHandTouchDetector = nullptr;
    platform::TouchArea* RightHandTouchDetector = nullptr;
    platform::TouchArea* HeadTouchDetector = nullptr;
    platform::TouchArea* BodyTouchDetector = nullptr;
    bool CanCatchInteractables = true;  // false: only head items are taken (set by captors)
    bool IsCaptured = false;
    CharacterSelectionButton* selectionButton = nullptr;  // written by its dock button
    bool isSleeping = false;
    bool isLying = false;
    bool isSitting = false;  // exactly while the current animation is SIT_DOWN
    bool isWearingGuitar = false;
    ::InteractableWearable* LeftHandInteractable = nullptr;
    ::InteractableWearable* RightHandInteractable = nullptr;
    ::InteractableWearable* HeadInteractable = nullptr;
    ::InteractableWearable* BodyInteractable = nullptr;
    int ActualRoomNumber = 0;
    // Receiver boxes (triggers on layer 13), each carrying a CharacterReceiver for its part.
    platform::Collider* LeftArmReceiver = nullptr;
    platform::Collider* RightArmReceiver = nullptr;
    platform::Collider* HeadReceiver = nullptr;
    platform::Collider* BodyReceiver = nullptr;
    bool HasBeenInShower = false;
    platform::GameObject* WetParticles = nullptr;  // active while wet

    CharacterAnimationsBase* characterAnimation = nullptr;  // found on creation
    CaptureCharacter* characterCaptor = nullptr;
    ::Interactable* interactable = nullptr;  // found on creation
    bool isCharacterInDock = false;
    // Local pose saved when it went into the dock (Euler degrees for the rotation).
    platform::Vector3 characterPosition{0.0f};
    platform::Vector3 characterRotation{0.0f};
    platform::Vector3 characterScale{1.0f};
    CaptureCharacter* oldCharacterCaptor = nullptr;
    bool IsWet = false;

    // Plays the pickup voice of its kind on the voice channel; other kinds play nothing.
    void PlayNormalSound();
    // On: each body-part touch area whose part holds an item; off: all of them.
    void SetTouchDetectorsState(bool isEnabled);
    // Switches the four receiver boxes.
    void SetReceiversState(bool isEnabled);
    // A carry ended: a showered character dropped in the shower's room becomes wet.
    void OnDragFinished();
    // Puts a wearable item on a body part (a body item on the baby hangs from its head);
    // whatever was there is flung off first.
    void OnDragInteractable(::Interactable* item, CharacterBodyPart bodyPart);
    // The item at that part was taken off: the slot empties and its touch area goes off.
    void OnReleasedWearable(CharacterBodyPart bodyPart);
    // Releases left hand, right hand, head and body items, in that order.
    void ReleaseWearables(bool withForce);
    void SetWet();
    void SetDry();
    void SetCaptor(CaptureCharacter* newCharacterCaptor);
    void MoveToNewRoom(int newRoom);
    void SetCharacterInSelectionBar();
    void SaveCharacterTransformValues();
    void OnCharacterPulledFromDock();
    void RestoreCharacterFromDock();

    // The slot, pivot and touch area of a part; null for NONE. The baby's body pivot is its head.
    ::InteractableWearable* WornAt(CharacterBodyPart bodyPart) const;
    platform::Transform* PivotFor(CharacterBodyPart bodyPart) const;
    platform::TouchArea* TouchDetectorFor(CharacterBodyPart bodyPart) const;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void FillRoleProperty(::Interactable& entity) override;
    void OnCarryStarted() override;
    void OnCarryReleased() override;
    // A captor or the dock answers for where the character is.
    bool IsHeldElsewhere() const override { return IsCaptured || isCharacterInDock; }

private:
    ::InteractableWearable** SlotFor(CharacterBodyPart bodyPart);
};
