/*
 * Lets a piece of furniture hold one character at a time. A drag that ends over it goes through
 * IsCapturable, then the character is posed, frozen, hung from the anchor and given this object as
 * its captor; ReleaseCapturedCharacter undoes this and can pass the current touch on to the
 * character. characterCaptured and isSomeoneCaptured carry the state between the two, and an
 * optional ICaptureCharacterEvents component on the same object is told of each step.
 */
#include "characters/CaptureCharacter.h"

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "characters/ICaptureCharacterEvents.h"
#include "core/GameManager.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using platform::Vector3;

namespace {

// Null is accepted, so parts that are not set are simply skipped.
void Enable(platform::Component* component, bool on) {
    if (component) component->SetEnabled(on);
}

// True when the two share at least one bit, so a mask of several kinds accepts a character of one
// of them.
bool Has(CharacterType kind, CharacterType mask) { return (kind & mask) != CharacterType::None; }

// Where a character let go by a captor belongs now: the room in view, else the scene's top.
platform::Transform* CurrentRoomGroup() {
    SceneController* scene = SceneController::instance();
    RoomController* room = scene ? scene->GetActualRoom() : nullptr;
    if (!room) return nullptr;
    return room->InteractablesGroup ? room->InteractablesGroup : room->transform();
}

}  // namespace

void CaptureCharacter::Awake() {
    // The detector takes touches only while someone is held; a capture made before Awake keeps it
    // on.
    if (!isSomeoneCaptured) Enable(TouchDetector, false);
}

// Null when there is no such component, and until Start has run, so each use checks it.
void CaptureCharacter::Start() { characterEvents = GetComponent<ICaptureCharacterEvents>(); }

bool CaptureCharacter::IsCapturable(const Interactable* interactable) const {
    const Character* character = interactable ? interactable->InteractableCharacter : nullptr;
    // The bare CharacterType is this object's own mask of accepted kinds, not the type. While
    // someone is held the answer is false for everybody.
    return character && Has(character->CharacterType, CharacterType) && !isSomeoneCaptured;
}

void CaptureCharacter::OnDraggingOver(Interactable* interactable) {
    if (characterEvents && IsCapturable(interactable)) characterEvents->OnDragCharacterOver(interactable);
}

// Once a capture has succeeded this reports nothing, so a listener must end its hover effect in
// OnCharacterCaptured rather than wait for an exit.
void CaptureCharacter::OnDragExit(Interactable* interactable) {
    if (characterEvents && IsCapturable(interactable)) characterEvents->OnDragCharacterExit(interactable);
}

// Copies one of four sets of settings into the WhenCaptured fields that ShowCaptureFace and the
// placement read, so it has to run before both. A kind that matches no test gets the baby's set.
void CaptureCharacter::ChoosePose(::CharacterType kind) {
    // First match wins, so a mask-like kind still gets one pose.
    if (Has(kind, ::CharacterType::Any_Adult)) {
        characterPositionWhenCaptured = AdultPositionWhenCaptured;
        characterRotationWhenCaptured = AdultRotationWhenCaptured;
        characterAnimationWhenCaptured = AdultAnimationWhenCaptured;
    } else if (Has(kind, ::CharacterType::Any_Kid)) {
        characterPositionWhenCaptured = KidPositionWhenCaptured;
        characterRotationWhenCaptured = KidRotationWhenCaptured;
        characterAnimationWhenCaptured = KidAnimationWhenCaptured;
    } else if (Has(kind, ::CharacterType::Cat)) {
        characterPositionWhenCaptured = CatPositionWhenCaptured;
        characterRotationWhenCaptured = CatRotationWhenCaptured;
        characterAnimationWhenCaptured = CatAnimationWhenCaptured;
    } else {
        characterPositionWhenCaptured = BabyPositionWhenCaptured;
        characterRotationWhenCaptured = BabyRotationWhenCaptured;
        characterAnimationWhenCaptured = BabyAnimationWhenCaptured;
    }
}

void CaptureCharacter::ShowCaptureFace(Character& character) const {
    CharacterAnimationsBase* animation = character.characterAnimation;
    if (!animation) return;
    animation->ShowAnimation(characterAnimationWhenCaptured);
    animation->SetMouthVisible(CharacterMouthVisible);
    // The flags rank in this order: with both normal and smile set, normal wins. With none set,
    // the eyes stay as the animation request left them.
    if (CharacterEyesNormalVisible)
        animation->ShowEyesNormal();
    else if (CharacterEyesSmileVisible)
        animation->ShowEyesSmile();
    else if (CharacterEyesSurpriseVisible)
        animation->ShowEyesSurprise();
}

bool CaptureCharacter::OnDragEndedOverThis(Interactable* interactable) {
    // A refused object, including a second character while one is held, is left to the listener,
    // whose answer becomes the result; without a listener it is false.
    if (!IsCapturable(interactable))
        return characterEvents ? characterEvents->OnOtherInteractableCaptured(interactable) : false;
    Character& character = *interactable->InteractableCharacter;

    const SceneSound* sounds = SceneSound::instance();
    GameManager* manager = GameManager::instance();
    if (sounds && manager && manager->soundKit && sounds->OnCharacterCaptured)
        manager->soundKit->PlayClip(sounds->OnCharacterCaptured, KivvoKit::SoundKitChannel::SFX_CHANNEL);

    // Touches change hands: the character's own collider goes off and the furniture's detector
    // comes on. Release swaps them back.
    Enable(interactable->BetweenInteractablesCollider, false);
    Enable(interactable->TouchCollider, false);
    Enable(TouchDetector, true);

    characterCaptured = interactable;
    isSomeoneCaptured = true;
    character.CanCatchInteractables = AllowCharacterCatch;
    character.IsCaptured = true;

    ChoosePose(character.CharacterType);
    ShowCaptureFace(character);

    // Stopped and made kinematic, so that neither gravity nor leftover speed pulls the character
    // off its anchor.
    if (platform::Rigidbody* body = interactable->Rigidbody) {
        body->SetUseGravity(false);
        body->SetVelocity(Vector3(0.0f));
        body->SetAngularVelocity(Vector3(0.0f));
        body->SetIsKinematic(true);
    }
    character.SetTouchDetectorsState(false);

    platform::Transform* root = interactable->transform();
    // Saved before the listener is called below, since furniture may move the view; release puts
    // this value back.
    if (interactable->View) viewPositionBeforeCapture = interactable->View->transform()->localPosition();
    if (ParentAnchorWhenCaptured) root->SetParent(ParentAnchorWhenCaptured, false);
    root->SetLocalPosition(characterPositionWhenCaptured);
    // Either the root turns or the view does. With a setting of (0, 90, 0) and a RotationAnchor at
    // (0, 30, 0), the view gets (0, 120, 0) under an unrotated root; when the root turns, it gets
    // (0, 90, 0) and the anchor is not consulted.
    if (IgnoreViewRotation || !interactable->View) {
        root->SetLocalEulerAngles(characterRotationWhenCaptured);
    } else {
        root->SetLocalRotation(platform::math::kIdentity);
        Vector3 euler = characterRotationWhenCaptured;
        if (RotationAnchor) euler += RotationAnchor->eulerAngles();
        interactable->View->transform()->SetLocalEulerAngles(euler);
    }

    // Called after the placement, so the listener sees the final pose and may adjust it.
    if (characterEvents) characterEvents->OnCharacterCaptured(interactable);
    character.SetCaptor(this);
    return true;
}

void CaptureCharacter::ReleaseCapturedCharacter(platform::PointerEventData* eventData) {
    Interactable* interactable = characterCaptured;
    Character* character = interactable ? interactable->InteractableCharacter : nullptr;
    // With nobody held nothing changes, so a repeated release is harmless.
    if (!interactable || !character) return;

    Enable(interactable->BetweenInteractablesCollider, true);
    character->IsCaptured = false;
    if (CharacterAnimationsBase* animation = character->characterAnimation) {
        animation->ShowAnimation(CharacterAnimation::IDLE);
        animation->ShowEyesNormal();
        animation->SetMouthVisible(false);
    }
    character->CanCatchInteractables = true;

    if (platform::Rigidbody* body = interactable->Rigidbody) {
        body->SetUseGravity(false);
        body->SetIsKinematic(false);
    }

    platform::Transform* root = interactable->transform();
    // Keeps the world position, so the character does not jump as it leaves the furniture; capture
    // passes false because it sets a local position right after.
    root->SetParent(CurrentRoomGroup(), true);
    root->SetLocalRotation(platform::math::kIdentity);
    if (interactable->View) {
        // Where the look hung from the root before (a rig's feet hang below it), undoing
        // whatever the furniture did to it.
        interactable->View->transform()->SetLocalPosition(viewPositionBeforeCapture);
        interactable->View->transform()->SetLocalRotation(platform::math::kIdentity);
    }

    Enable(TouchDetector, false);
    Enable(interactable->TouchCollider, true);
    // The collider is enabled first, then the running touch moves to its object so the same finger
    // can go on dragging the character. Without eventData the release happens with no touch to
    // hand over.
    if (eventData && interactable->TouchCollider)
        InteractableDragAndDrop::TransferTouch(*eventData, interactable->TouchCollider->gameObject());

    if (characterEvents) characterEvents->OnCharacterReleased(interactable);
    // Its parts stay untouchable: the drag that follows switches on those with items at its end.
    character->SetCaptor(nullptr);
    // Cleared last: during OnCharacterReleased this object still counts as occupied and
    // IsCapturable refuses everyone.
    characterCaptured = nullptr;
    isSomeoneCaptured = false;
}

void CaptureCharacter::OnTouchDetectorTap() {
    if (characterEvents) characterEvents->OnTouchDetectorTap(characterCaptured);
}

void CaptureCharacter::Inspect(platform::FieldReport& out) const {
    out.Field("IsSomeoneCaptured", isSomeoneCaptured);
    out.Field("characterCaptured",
              characterCaptured && characterCaptured->gameObject() ? characterCaptured->gameObject()->name : "");
    out.Field("CharacterType", CharacterTypeName(CharacterType));
}
