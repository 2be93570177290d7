/*
 * Keeps a character's worn items, touch areas, receivers and physics in step as it is carried,
 * seated, moved between rooms or parked in the dock. Wearing goes through one slot per body part:
 * OnDragInteractable fills it, and the item reports back through OnReleasedWearable when it comes
 * off. Entering the dock saves the local pose and the captor before anything is changed. After
 * that the character either returns to that place through RestoreCharacterFromDock or is pulled
 * out by a finger, which leaves the saved place unused.
 */
#include "characters/Character.h"

#include "characters/CaptureCharacter.h"
#include "characters/CharacterAnimationsBase.h"
#include "characters/CharacterSelectionButton.h"
#include "core/GameManager.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableWearable.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using platform::Vector3;

namespace {

// The room of the shower: a showered character dropped there becomes wet.
constexpr int kShowerRoom = 5;

// The real parts without NONE, in the order ReleaseWearables takes items off. A new part needs an
// entry here as well as a case in SlotFor, WornAt, PivotFor and TouchDetectorFor; the receivers
// are switched one by one in SetReceiversState.
constexpr CharacterBodyPart kParts[] = {CharacterBodyPart::LEFTARM, CharacterBodyPart::RIGHTARM,
                                        CharacterBodyPart::HEAD, CharacterBodyPart::BODY};

// Accepts null, so a character may lack some of its touch areas, receivers or colliders.
void Enable(platform::Component* component, bool on) {
    if (component) component->SetEnabled(on);
}

}  // namespace

// Names single kinds and the known masks alike; any other combination of bits falls to "None".
const char* CharacterTypeName(CharacterType type) {
    switch (type) {
        case CharacterType::Adult_Male: return "Adult_Male";
        case CharacterType::Adult_Female: return "Adult_Female";
        case CharacterType::Kid_Male: return "Kid_Male";
        case CharacterType::Kid_Female: return "Kid_Female";
        case CharacterType::Baby: return "Baby";
        case CharacterType::Cat: return "Cat";
        case CharacterType::Any_Adult: return "Any_Adult";
        case CharacterType::Any_Kid: return "Any_Kid";
        case CharacterType::Any_GrownUp: return "Any_GrownUp";
        case CharacterType::Cat_Or_Baby: return "Cat_Or_Baby";
        case CharacterType::Any: return "Any";
        default: return "None";
    }
}

const char* CharacterBodyPartName(CharacterBodyPart part) {
    switch (part) {
        case CharacterBodyPart::LEFTARM: return "LEFTARM";
        case CharacterBodyPart::RIGHTARM: return "RIGHTARM";
        case CharacterBodyPart::HEAD: return "HEAD";
        case CharacterBodyPart::BODY: return "BODY";
        default: return "NONE";
    }
}

void Character::Awake() {
    InteractableRole::Awake();
    interactable = Owner();
    characterAnimation = GetComponent<CharacterAnimationsBase>();
}

void Character::FillRoleProperty(::Interactable& entity) { entity.InteractableCharacter = this; }

// The areas start switched off; putting on an item or ending a carry turns on those that are
// needed.
void Character::Start() {
    for (CharacterBodyPart part : kParts) Enable(TouchDetectorFor(part), false);
}

// With touch areas and receivers off, items can be neither pulled from the character nor handed to
// it while it is carried.
void Character::OnCarryStarted() {
    SetTouchDetectorsState(false);
    SetReceiversState(false);
    PlayNormalSound();
}

void Character::OnCarryReleased() {
    SetTouchDetectorsState(true);
    SetReceiversState(true);
    // A drag that reactivates a receiver of its own does not finish the character's drag.
    const InteractableDragAndDrop* drag = interactable ? interactable->DragAndDrop : nullptr;
    // A character without a drag component also finishes here.
    if (!drag || !drag->ReceiverToDeactivateOnDrag) OnDragFinished();
}

// Expects a single kind: a mask such as Any_Adult matches no case and stays silent, as does a kind
// whose clip is not set.
void Character::PlayNormalSound() {
    const SceneSound* sounds = SceneSound::instance();
    GameManager* manager = GameManager::instance();
    if (!sounds || !manager || !manager->soundKit) return;
    const platform::AudioClip* clip = nullptr;
    switch (CharacterType) {
        case ::CharacterType::Adult_Male: clip = sounds->FatherPickup; break;
        case ::CharacterType::Adult_Female: clip = sounds->MotherPickup; break;
        case ::CharacterType::Kid_Male: clip = sounds->SonPickup; break;
        case ::CharacterType::Kid_Female: clip = sounds->DaughterPickup; break;
        case ::CharacterType::Baby: clip = sounds->BabyPickup; break;
        case ::CharacterType::Cat: clip = sounds->CatPickup; break;
        default: return;
    }
    if (clip) manager->soundKit->PlayClip(clip, KivvoKit::SoundKitChannel::VOICE_CHANNEL);
}

// Switching on looks at the slots, so call it after they are up to date: with only a hat worn,
// just the head's area goes on.
void Character::SetTouchDetectorsState(bool isEnabled) {
    for (CharacterBodyPart part : kParts) Enable(TouchDetectorFor(part), isEnabled && WornAt(part) != nullptr);
}

void Character::SetReceiversState(bool isEnabled) {
    Enable(LeftArmReceiver, isEnabled);
    Enable(RightArmReceiver, isEnabled);
    Enable(BodyReceiver, isEnabled);
    Enable(HeadReceiver, isEnabled);
}

// The shower flag is used up by the first finished carry, whatever the room. Dropped in room 5 the
// character becomes wet; dropped in room 3 it stays dry, and a later drop in room 5 does not wet
// it unless the flag was set again.
void Character::OnDragFinished() {
    SceneController* scene = SceneController::instance();
    if (HasBeenInShower && scene && scene->GetActualRoomNumber() == kShowerRoom) SetWet();
    HasBeenInShower = false;
}

::InteractableWearable** Character::SlotFor(CharacterBodyPart bodyPart) {
    // Gives the address of the member, not the item in it, so that callers can fill or empty the
    // slot. Null means there is no such part.
    switch (bodyPart) {
        case CharacterBodyPart::LEFTARM: return &LeftHandInteractable;
        case CharacterBodyPart::RIGHTARM: return &RightHandInteractable;
        case CharacterBodyPart::HEAD: return &HeadInteractable;
        case CharacterBodyPart::BODY: return &BodyInteractable;
        default: return nullptr;
    }
}

::InteractableWearable* Character::WornAt(CharacterBodyPart bodyPart) const {
    switch (bodyPart) {
        case CharacterBodyPart::LEFTARM: return LeftHandInteractable;
        case CharacterBodyPart::RIGHTARM: return RightHandInteractable;
        case CharacterBodyPart::HEAD: return HeadInteractable;
        case CharacterBodyPart::BODY: return BodyInteractable;
        default: return nullptr;
    }
}

platform::Transform* Character::PivotFor(CharacterBodyPart bodyPart) const {
    switch (bodyPart) {
        case CharacterBodyPart::LEFTARM: return LeftHandPivot;
        case CharacterBodyPart::RIGHTARM: return RightHandPivot;
        case CharacterBodyPart::HEAD: return HeadPivot;
        // The baby has no lap: what it wears on its body hangs from its head.
        case CharacterBodyPart::BODY: return CharacterType == ::CharacterType::Baby ? HeadPivot : BodyPivot;
        default: return nullptr;
    }
}

platform::TouchArea* Character::TouchDetectorFor(CharacterBodyPart bodyPart) const {
    switch (bodyPart) {
        case CharacterBodyPart::LEFTARM: return LeftHandTouchDetector;
        case CharacterBodyPart::RIGHTARM: return RightHandTouchDetector;
        case CharacterBodyPart::HEAD: return HeadTouchDetector;
        case CharacterBodyPart::BODY: return BodyTouchDetector;
        default: return nullptr;
    }
}

// The old item must be gone before the new one is stored: its release comes back through
// OnReleasedWearable, which empties the slot and switches off the touch area without asking which
// item is there. In the other order the new item would be wiped from its slot.
void Character::OnDragInteractable(::Interactable* item, CharacterBodyPart bodyPart) {
    if (!item || !item->InteractableWearable) return;
    ::InteractableWearable** slot = SlotFor(bodyPart);
    if (!slot) return;
    if (::InteractableWearable* previous = *slot) {
        // Releasing tells this character, which empties the slot; empty it anyway in case the
        // item no longer knows its wearer.
        previous->ReleaseFromWearing(true);
        *slot = nullptr;
    }
    *slot = item->InteractableWearable;
    // Has to follow the release above, which may just have switched this same area off.
    Enable(TouchDetectorFor(bodyPart), true);
    item->InteractableWearable->OnWearing(this, PivotFor(bodyPart), bodyPart);
}

void Character::OnReleasedWearable(CharacterBodyPart bodyPart) {
    ::InteractableWearable** slot = SlotFor(bodyPart);
    if (!slot) return;
    *slot = nullptr;
    Enable(TouchDetectorFor(bodyPart), false);
}

// Leaves the slots alone: each is emptied by the item's own report to OnReleasedWearable. The slot
// is read afresh for each part, so a release that changes another slot is noticed.
void Character::ReleaseWearables(bool withForce) {
    for (CharacterBodyPart part : kParts)
        if (::InteractableWearable* worn = WornAt(part)) worn->ReleaseFromWearing(withForce);
}

// The flag is kept even when the character has no particles to show.
void Character::SetWet() {
    IsWet = true;
    if (WetParticles) WetParticles->SetActive(true);
}

void Character::SetDry() {
    IsWet = false;
    if (WetParticles) WetParticles->SetActive(false);
}

// The areas go off for a null captor too. After a seat is cleared they stay off until
// SetTouchDetectorsState(true) runs, as at the end of a carry, or a new item is put on. IsCaptured
// is not touched here.
void Character::SetCaptor(CaptureCharacter* newCharacterCaptor) {
    for (CharacterBodyPart part : kParts) Enable(TouchDetectorFor(part), false);
    characterCaptor = newCharacterCaptor;
}

// Leaves the seat first, then tells the rooms. The room being left is looked up through
// ActualRoomNumber, so that number may change only afterwards: going from 2 to 5, room 2 hears of
// the leaving and then 5 is stored. The room joined is the scene's current one, not newRoom, so
// the scene must already have switched for the two to agree.
void Character::MoveToNewRoom(int newRoom) {
    if (characterCaptor) characterCaptor->ReleaseCapturedCharacter(nullptr);
    SceneController* scene = SceneController::instance();
    if (scene) {
        if (RoomController* old = scene->GetRoom(ActualRoomNumber)) old->OnCharacterLeft(this);
        if (RoomController* current = scene->GetActualRoom()) current->OnCharacterJoined(this);
    }
    ActualRoomNumber = newRoom;
    SetDry();
}

// Does nothing in the dock, where the local pose is relative to the button: saving then would
// replace the place in the room with position 0 and scale 1.
void Character::SaveCharacterTransformValues() {
    if (isCharacterInDock || !interactable) return;
    platform::Transform* t = interactable->transform();
    characterPosition = t->localPosition();
    characterRotation = t->localEulerAngles();
    characterScale = t->localScale();
    oldCharacterCaptor = characterCaptor;
}

// Saving comes first, while the captor and the pose are still those of the place being left;
// releasing the character from its seat would lose them.
void Character::SetCharacterInSelectionBar() {
    SaveCharacterTransformValues();
    if (characterCaptor) characterCaptor->ReleaseCapturedCharacter(nullptr);
    isCharacterInDock = true;
    if (!interactable) return;
    if (platform::Rigidbody* body = interactable->Rigidbody) {
        body->SetUseGravity(false);
        // Stopped, and held by its button while it waits there: the button's view moves it,
        // and a free body would keep its own pose.
        body->SetVelocity(Vector3(0.0f));
        body->SetIsKinematic(true);
    }
    Enable(interactable->SurfaceCollider, false);
    for (CharacterBodyPart part : kParts) Enable(TouchDetectorFor(part), false);
    SetReceiversState(false);
    Enable(interactable->TouchCollider, false);
    SetDry();
    if (characterAnimation) characterAnimation->ShowAnimation(CharacterAnimation::IDLE);
    platform::Transform* view = selectionButton ? selectionButton->view : nullptr;
    // Without a button view the character still counts as docked, with colliders off and body
    // held, but keeps its present parent and pose.
    if (!view) return;
    platform::Transform* t = interactable->transform();
    t->SetParent(view, false);
    t->SetLocalPosition(Vector3(0.0f));
    t->SetLocalRotation(platform::math::kIdentity);
    t->SetLocalScale(Vector3(1.0f));
}

// The way out by finger: only the scale comes back from the saved values, since the dock had set
// it to 1. The rotation becomes upright, and the saved position and captor are not applied. The
// receivers stay off until OnCarryReleased. Once the dock flag is cleared,
// RestoreCharacterFromDock does nothing.
void Character::OnCharacterPulledFromDock() {
    if (interactable) {
        platform::Transform* t = interactable->transform();
        t->SetLocalScale(characterScale);
        t->SetLocalRotation(platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        Enable(interactable->SurfaceCollider, true);
        Enable(interactable->TouchCollider, true);
        if (platform::Rigidbody* body = interactable->Rigidbody) body->SetIsKinematic(false);
    }
    isCharacterInDock = false;
}

// The way back without a finger. The saved pose is local, so the parent is set before it is
// applied; under the dock button the same numbers would mean another place.
void Character::RestoreCharacterFromDock() {
    if (!isCharacterInDock) return;
    if (interactable) {
        platform::Transform* t = interactable->transform();
        SceneController* scene = SceneController::instance();
        RoomController* room = scene ? scene->GetActualRoom() : nullptr;
        if (room) t->SetParent(room->InteractablesGroup ? room->InteractablesGroup : room->transform(), false);
        SetReceiversState(true);
        t->SetLocalPosition(characterPosition);
        t->SetLocalEulerAngles(characterRotation);
        t->SetLocalScale(characterScale);
        Enable(interactable->TouchCollider, true);
        Enable(interactable->SurfaceCollider, true);
        if (platform::Rigidbody* body = interactable->Rigidbody) {
            body->SetIsKinematic(false);
            // Gravity returns to the object's own starting setting, not simply to on, so one that
            // began without it does not start to fall.
            body->SetUseGravity(interactable->useGravityOnStart);
        }
    }
    // Back in its seat or bed, captured as if it had been dropped there.
    if (oldCharacterCaptor && interactable) oldCharacterCaptor->OnDragEndedOverThis(interactable);
    // Forgotten after one use, whether or not the captor accepted the character. The dock flag
    // falls last, so IsHeldElsewhere stays true while the captor is being asked.
    oldCharacterCaptor = nullptr;
    isCharacterInDock = false;
}

void Character::Inspect(platform::FieldReport& out) const {
    out.Field("CharacterType", CharacterTypeName(CharacterType));
    out.Field("ActualRoomNumber", ActualRoomNumber);
    out.Field("CanCatchInteractables", CanCatchInteractables);
    out.Field("IsCaptured", IsCaptured);
    out.Field("isSleeping", isSleeping);
    out.Field("isLying", isLying);
    out.Field("isSitting", isSitting);
    out.Field("isWearingGuitar", isWearingGuitar);
    out.Field("isCharacterInDock", isCharacterInDock);
    out.Field("IsWet", IsWet);
    out.Field("HasBeenInShower", HasBeenInShower);
    // An empty slot is reported as an empty string, so all four fields appear whatever is worn.
    auto name = [](const ::InteractableWearable* w) -> std::string {
        return w && w->gameObject() ? w->gameObject()->name : std::string();
    };
    out.Field("LeftHandInteractable", name(LeftHandInteractable));
    out.Field("RightHandInteractable", name(RightHandInteractable));
    out.Field("HeadInteractable", name(HeadInteractable));
    out.Field("BodyInteractable", name(BodyInteractable));
}
