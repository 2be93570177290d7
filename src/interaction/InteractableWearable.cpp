/*
 * Puts an item on a character and takes it off again. OnWearing records the wearer, picks the pose
 * for the body part, hangs the item from the pivot and switches off its physics and touch;
 * ReleaseFromWearing undoes this step by step and can fling the item. IsWeared ties them together:
 * a carry that starts on a worn item releases it first, and Update keeps the touch area upright
 * while the flag is up. The optional IWearableEvents on the same object is told in the middle of
 * both changes.
 */
#include "interaction/InteractableWearable.h"

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/IWearableEvents.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

namespace {

// The scalar part w comes first, so this is no rotation at all.
const Quaternion kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// The between-objects collider sits on a child of the item; switching its object keeps the
// item itself alive should a scene ever put it on the root.
void SetBetweenActive(Interactable& item, bool on) {
    platform::Collider* between = item.BetweenInteractablesCollider;
    if (!between) return;
    if (between->gameObject() == item.gameObject())
        between->SetEnabled(on);
    else
        between->gameObject()->SetActive(on);
}

// Where a released item goes: the current room's interactables, else where its wearer lives.
Transform* ReleaseParent(const Character* wearer) {
    // A room without an interactables group lends its own transform. With no current room the
    // wearer's parent is used, and with no wearer either the result is null.
    if (SceneController* scene = SceneController::instance())
        if (RoomController* room = scene->GetActualRoom()) return room->InteractablesGroup ? room->InteractablesGroup : room->transform();
    return wearer ? wearer->transform()->parent() : nullptr;
}

}  // namespace

void InteractableWearable::Awake() {
    InteractableRole::Awake();
    interactable = Owner();
    wearableEvents = GetComponent<IWearableEvents>();
}

void InteractableWearable::FillRoleProperty(::Interactable& entity) { entity.InteractableWearable = this; }

void InteractableWearable::Start() {
    // Looks up again only what Awake left null; references already found are kept.
    if (!interactable) interactable = Owner();
    if (!wearableEvents) wearableEvents = GetComponent<IWearableEvents>();
}

void InteractableWearable::OnCarryStarted() {
    if (IsWeared) ReleaseFromWearing(false);
}

void InteractableWearable::OnWearing(Character* character, Transform* pivot, CharacterBodyPart part) {
    if (!interactable) return;
    // The busy mark stays up for as long as the item is worn; ReleaseFromWearing takes it down.
    interactable->SetBusy(true);
    if (interactable->TouchCollider) interactable->TouchCollider->SetEnabled(false);
    // Wearer, pivot and part are set before the owner is told below, so its handler can already
    // read them. IsWeared is still false at that moment unless the item was worn before.
    characterWhoWearsThis = character;
    bodyPivot = pivot;
    bodyPart = part;

    if (part == CharacterBodyPart::HEAD && HideHair && character && character->characterAnimation)
        character->characterAnimation->SetTopHairVisible(false);
    if (wearableEvents) wearableEvents->OnWearing();

    // The pose is read after the owner heard of the wearing, so it may fit the pose to the
    // place (the guitar mirrors its hand pose for the left hand).
    Vector3 position = PositionOnWearingHand, rotation = RotationOnWearingHand, scale = ScaleOnWearingHand;
    // The hand pose is the default, so any part other than BODY or HEAD uses it.
    if (part == CharacterBodyPart::BODY) {
        position = PositionOnWearingBody, rotation = RotationOnWearingBody, scale = ScaleOnWearingBody;
    } else if (part == CharacterBodyPart::HEAD) {
        position = PositionOnWearingHead, rotation = RotationOnWearingHead, scale = ScaleOnWearingHead;
    }

    Transform* root = interactable->transform();
    root->SetParent(pivot, false);
    // Upright on the pivot however the item tumbled before it was caught.
    root->SetLocalRotation(kIdentity);
    // Position goes to the root, scale and tilt to the View alone, so the colliders' objects are
    // not scaled through the root by the worn pose.
    root->SetLocalPosition(position);
    if (interactable->View) {
        interactable->View->transform()->SetLocalScale(scale);
        interactable->View->transform()->SetLocalEulerAngles(rotation);
    }

    IsWeared = true;
    if (platform::Rigidbody* body = interactable->Rigidbody) {
        body->SetVelocity(Vector3(0.0f));  // before kinematic: a kinematic body takes no velocity
        body->SetIsKinematic(true);
    }
    // Off while worn, together with the surface made a trigger below; ReleaseFromWearing reverses
    // both.
    SetBetweenActive(*interactable, false);
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetIsTrigger(true);
}

void InteractableWearable::ReleaseFromWearing(bool releaseWithForce) {
    if (!interactable) return;
    interactable->SetBusy(false);
    // Copied out because the members are cleared below, before ReleaseParent needs the wearer.
    Character* wearer = characterWhoWearsThis;
    const CharacterBodyPart part = bodyPart;
    if (HideHair && part == CharacterBodyPart::HEAD && wearer && wearer->characterAnimation)
        wearer->characterAnimation->SetTopHairVisible(true);
    // The owner hears first, then the wearer, both while the item still hangs from the pivot and
    // IsWeared is true.
    if (wearableEvents) wearableEvents->OnReleaseFromWearing();
    if (wearer) wearer->OnReleasedWearable(part);
    characterWhoWearsThis = nullptr;
    bodyPivot = nullptr;
    bodyPart = CharacterBodyPart::NONE;

    Transform* root = interactable->transform();
    root->SetParent(ReleaseParent(wearer), true);
    // Written after the new parent is set, since local scale and rotation are relative to it.
    root->SetLocalScale(Vector3(1.0f));
    root->SetLocalRotation(kIdentity);
    IsWeared = false;
    // Update has been writing a world rotation here while the item was worn. With IsWeared down it
    // stops, and the touch area is lined up with its parent again.
    if (interactable->TouchCollider) interactable->TouchCollider->transform()->SetLocalRotation(kIdentity);
    if (interactable->DragAndDrop && interactable->View) {
        Transform* view = interactable->View->transform();
        // DragAndDrop supplies the look's initial rotation and scale, which replace the worn pose
        // set by OnWearing.
        view->SetLocalEulerAngles(interactable->DragAndDrop->GetViewInitialRotation());
        view->SetLocalScale(interactable->DragAndDrop->GetViewInitialScale());
    }

    platform::Rigidbody* body = interactable->Rigidbody;
    // Must come before the push below: a kinematic body does not answer to forces.
    if (body) body->SetIsKinematic(false);
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetIsTrigger(false);
    SetBetweenActive(*interactable, true);
    if (releaseWithForce && body) {
        // The direction is the item's local position under its new parent, scaled to length 1. At
        // (3, 4, 0) the length is 5, n is (0.6, 0.8, 0) and the force is (-60, -160, 0). At the
        // parent's origin n stays zero and there is no push.
        const Vector3 local = root->localPosition();
        const float length = glm::length(local);
        const Vector3 n = length > 0.0f ? local / length : Vector3(0.0f);
        body->AddForce(Vector3(kFlingX * n.x, kFlingY * n.y, kFlingZ * n.z));
    }
    // Touch comes back last, once parent, pose and physics are those of a loose item.
    if (interactable->TouchCollider) interactable->TouchCollider->SetEnabled(true);
}

void InteractableWearable::Update() {
    // The touch area stays upright however the wearer turns, so the finger finds it.
    if (IsWeared && interactable && interactable->TouchCollider)
        interactable->TouchCollider->transform()->SetRotation(kIdentity);
}

void InteractableWearable::Inspect(platform::FieldReport& out) const {
    out.Field("IsWeared", IsWeared);
    out.Field("bodyPart", CharacterBodyPartName(bodyPart));
    // An item nobody wears reports an empty name.
    out.Field("characterWhoWearsThis", characterWhoWearsThis && characterWhoWearsThis->gameObject()
                                           ? characterWhoWearsThis->gameObject()->name
                                           : std::string());
    out.Field("IsWearableOnHead", IsWearableOnHead);
    out.Field("IsWearableOnHand", IsWearableOnHand);
    out.Field("IsWearableOnBody", IsWearableOnBody);
    out.Field("babyCanCatchIt", babyCanCatchIt);
}
