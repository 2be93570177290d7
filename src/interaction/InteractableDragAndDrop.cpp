#include "interaction/InteractableDragAndDrop.h"

#include <algorithm>

#include "core/GameManager.h"
#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/ChangeTransformOnDrag.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/ReceiverCluster.h"
#include "kits/SceneSound.h"
#include "rooms/RoomInView.h"
#include "kits/SoundKit.h"
#include "platform/scene/FieldReport.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Vector3;

namespace {

// The finger's point is raised by this share of the screen height, so the object rides above
// the fingertip where the child can see it.
constexpr float kGestureLift = 0.06f;
// The carry box in depth, from the camera: 9.7 ahead, 4 nearer and 1.5 farther.
constexpr float kBoxDepth = 9.7f;
constexpr float kBoxNear = 4.0f;
constexpr float kBoxFar = 1.5f;
constexpr float kBoxHalfWidth = 4.5f;
constexpr float kReceiverRayLength = 20.0f;
constexpr float kFollowHeight = 7.0f;
constexpr int kMovesBeforeFollowing = 2;
constexpr int kMovesBeforeToss = 5;
constexpr float kTossShare = 0.05f;
// Speed limits, units/s. A room is 9 units wide: carried at 14 a thing crosses it in under
// 0.7 s and closes an ordinary finger move of a unit or two within a few frames, as briskly as
// the uncapped follow, while one fixed step (1/60 s) moves it at most 0.23, less than a wall is
// thick. The old uncapped follow (20 x the distance) reached 60 and more when the finger ran
// ahead of the thing, enough to hurl whatever it struck through the walls. A release keeps 5%
// of the carry speed plus the 2 units/s a posed look is tossed back with; 4 bounds the sum.
constexpr float kMaxCarrySpeed = 14.0f;
constexpr float kMaxThrowSpeed = 4.0f;
constexpr float kJumpHomeSeconds = 0.4f;
constexpr float kJumpHomePowerPerDepth = 0.2f;

Vector3 ClampLength(const Vector3& v, float limit) {
    const float length = glm::length(v);
    return length > limit ? v * (limit / length) : v;
}

platform::GameObject* ObjectOf(IDragAndDropEvents* receiver) {
    auto* component = dynamic_cast<platform::Component*>(receiver);
    return component ? component->gameObject() : nullptr;
}

}  // namespace

void InteractableDragAndDrop::Awake() {
    InteractableRole::Awake();
    dragAndDropReceivers.Reserve(kMaxReceiverHits);
    notified.Reserve(kMaxReceiverHits);
    offered.Reserve(kMaxReceiverHits);
    if (!Interactable) return;
    interactableTransform = Interactable->transform();
    interactableRigidbody = Interactable->Rigidbody;
    platform::GameObject* owner = Interactable->gameObject();
    std::vector<IWhileDragAndDropEvents*> hearers;
    owner->GetComponents<IWhileDragAndDropEvents>(hearers);
    whileDragAndDrop.Reserve(hearers.size());
    for (IWhileDragAndDropEvents* hearer : hearers) whileDragAndDrop.Add(hearer);
    changeTransform = owner->GetComponent<ChangeTransformOnDrag>();
    if (Interactable->SurfaceCollider) oldDraggingMaterial = Interactable->SurfaceCollider->material();
}

void InteractableDragAndDrop::FillRoleProperty(::Interactable& entity) {
    entity.DragAndDrop = this;
    entity.respawnWithZeroViewRotation = OverwriteInitialRotation;
}

Vector3 InteractableDragAndDrop::GetInitialPosition() const {
    return Interactable ? Interactable->GetInitialPosition() : Vector3(0.0f);
}

Vector3 InteractableDragAndDrop::GetViewInitialScale() const {
    return Interactable ? Interactable->GetViewInitialScale() : Vector3(1.0f);
}

Vector3 InteractableDragAndDrop::GetViewInitialRotation() const {
    return Interactable ? Interactable->GetViewInitialRotation() : Vector3(0.0f);
}

void InteractableDragAndDrop::Start() {
    if (GameManager* manager = GameManager::instance())
        stateChanged.Connect<&InteractableDragAndDrop::OnGameStateChanged>(manager->gameStateChanged, this);
}

void InteractableDragAndDrop::OnGameStateChanged() {
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    const GameState state = manager->gameState();
    if (state == GameState::GameTitle || state == GameState::Paused) CancelDrag();
}

bool InteractableDragAndDrop::Ignored() const {
    return !Interactable || Interactable->GetBusy() || !Interactable->RolesAllowDrag();
}

void InteractableDragAndDrop::OnBeginDrag(platform::PointerEventData&) {
    if (!Ignored()) BeginDrag();
}

void InteractableDragAndDrop::OnDrag(platform::PointerEventData& eventData) {
    if (!Ignored() && IsDragging) MoveDrag(eventData.position);
}

void InteractableDragAndDrop::OnEndDrag(platform::PointerEventData&) {
    if (!Ignored() && IsDragging) EndDrag();
}

// The engine sends both pointer up and end drag at a release; whichever comes first ends the
// drag and the other finds none running.
void InteractableDragAndDrop::OnPointerUp(platform::PointerEventData&) {
    if (!Ignored() && IsDragging) EndDrag();
}

void InteractableDragAndDrop::CancelDrag() {
    if (IsDragging && !Ignored()) EndDrag();
}

void InteractableDragAndDrop::BeginDrag() {
    IsDragging = true;
    gestureScreenPosition = Vector3(0.0f);
    Interactable->SetViewLayerOnTop(Interactable->View);

    if (auto* surface = Interactable->SurfaceCollider) surface->SetMaterial(DraggingMaterial);
    if (auto* between = Interactable->BetweenInteractablesCollider) between->SetEnabled(false);
    if (interactableRigidbody) interactableRigidbody->SetUseGravity(false);

    platform::Camera* camera = platform::Camera::main();
    if (camera) {
        Vector3 euler = interactableTransform->localEulerAngles();
        euler.y = camera->transform()->localEulerAngles().y;
        interactableTransform->SetLocalEulerAngles(euler);
    }
    if (ReceiverToDeactivateOnDrag) ReceiverToDeactivateOnDrag->SetActive(false);
    if (changeTransform) changeTransform->ChangeTransformOnStartDrag();
    // A character switches off its touch areas and receivers and speaks; a stored or worn
    // object leaves its shelf or its wearer.
    Interactable->TellRoles([](InteractableRole& role) { role.OnCarryStarted(); });

    if (camera) {
        const Vector3 eye = camera->transform()->position();
        minPositionXOnDrag = eye.x - kBoxHalfWidth;
        maxPositionXOnDrag = eye.x + kBoxHalfWidth;
        minPositionZOnDrag = eye.z + kBoxDepth - kBoxNear;
        maxPositionZOnDrag = eye.z + kBoxDepth + kBoxFar;
    }
    PlayEffect(OnDragClip, SceneSound::instance() ? SceneSound::instance()->OnDrag : nullptr);

    dragAndDropReceivers.Clear();
    frameCount = 0;
    for (IWhileDragAndDropEvents* hearer : whileDragAndDrop) hearer->OnDrag();
}

void InteractableDragAndDrop::MoveDrag(const platform::Vector2& screenPosition) {
    gestureScreenPosition =
        Vector3(screenPosition.x, screenPosition.y + kGestureLift * static_cast<float>(platform::Screen::height()), 0.0f);
    FindReceiversBehind();
    ++frameCount;
}

void InteractableDragAndDrop::FindReceiversBehind() {
    newRaycastHits = emptyRaycastHits;
    int count = 0;
    if (platform::Camera* camera = platform::Camera::main()) {
        const Vector3 eye = camera->transform()->position();
        const Vector3 toObject = interactableTransform->position() - eye;
        const float length = glm::length(toObject);
        rayForReceivers.origin = eye;
        rayForReceivers.direction = length > 0.0f ? toObject / length : camera->transform()->forward();
        count = platform::Physics::Raycast(rayForReceivers.origin, rayForReceivers.direction, kReceiverRayLength,
                                           newRaycastHits.data(), kMaxReceiverHits, layerMaskForReceiversRaycast);
    }
    // Only the room in view takes drops: the ray passes through walls, and near a side of the
    // screen it would reach the next room's shelves and beds.
    count = static_cast<int>(std::remove_if(newRaycastHits.begin(), newRaycastHits.begin() + count,
                                            [](const platform::RaycastHit& hit) {
                                                return hit.collider && !InRoomInView(*hit.collider->gameObject());
                                            }) -
                             newRaycastHits.begin());
    // Nearest first by depth; ties in any order.
    std::sort(newRaycastHits.begin(), newRaycastHits.begin() + count,
              [](const platform::RaycastHit& a, const platform::RaycastHit& b) { return a.point.z < b.point.z; });

    notified = dragAndDropReceivers;
    for (IDragAndDropEvents* receiver : notified) {
        platform::GameObject* receiverObject = ObjectOf(receiver);
        const bool stillHit = std::any_of(newRaycastHits.begin(), newRaycastHits.begin() + count,
                                          [receiverObject](const platform::RaycastHit& hit) {
                                              return hit.collider && hit.collider->gameObject() == receiverObject;
                                          });
        if (!stillHit) receiver->OnDragExit(Interactable);
    }
    dragAndDropReceivers.Clear();
    for (int i = 0; i < count; ++i) {
        if (!newRaycastHits[i].collider) continue;
        dragAndDropReceivers.Add(newRaycastHits[i].collider->gameObject()->GetComponent<IDragAndDropEvents>());
    }
}

void InteractableDragAndDrop::Update() {
    if (!IsDragging) {
        LeaveUpdates();  // until a drag begins
        return;
    }
    if (frameCount < kMovesBeforeFollowing) return;
    FollowFinger();
    TellReceiversOver();
}

void InteractableDragAndDrop::TellReceiversOver() {
    notified = dragAndDropReceivers;  // keeps its capacity: no allocation
    for (IDragAndDropEvents* receiver : notified) receiver->OnDraggingOver(Interactable);
}

void InteractableDragAndDrop::FollowFinger() {
    platform::Camera* camera = platform::Camera::main();
    if (!camera || !interactableRigidbody) return;
    const Vector3 root = interactableTransform->position();
    const Vector3 eye = camera->transform()->position();
    distanceToCamera = glm::distance(root + Vector3(0.0f, kFollowHeight, 0.0f), eye);
    Vector3 target = camera->ScreenPointToRay(gestureScreenPosition).GetPoint(distanceToCamera);
    target.x = std::clamp(target.x, minPositionXOnDrag, maxPositionXOnDrag);
    target.y = std::clamp(target.y, minPositionYOnDrag, maxPositionYOnDrag);
    target.z = std::clamp(target.z, minPositionZOnDrag, maxPositionZOnDrag);
    interactableRigidbody->SetVelocity(ClampLength(velocityStrength * (target - root), kMaxCarrySpeed));
}

void InteractableDragAndDrop::EndDrag() {
    Interactable->SetViewLayerOriginal(Interactable->View);
    if (auto* surface = Interactable->SurfaceCollider) surface->SetMaterial(oldDraggingMaterial);
    AvoidOverlappingWithOtherInteractables();
    // A character switches its touch areas and receivers back on and, when this drag has no
    // receiver to reactivate, finishes its drag.
    Interactable->TellRoles([](InteractableRole& role) { role.OnCarryReleased(); });
    if (auto* between = Interactable->BetweenInteractablesCollider) between->SetEnabled(true);
    if (interactableRigidbody) {
        const Vector3 velocity =
            frameCount < kMovesBeforeToss ? Vector3(0.0f) : interactableRigidbody->velocity() * kTossShare;
        interactableRigidbody->SetVelocity(velocity);
        interactableRigidbody->SetUseGravity(true);
    }
    if (ReceiverToDeactivateOnDrag) ReceiverToDeactivateOnDrag->SetActive(true);

    const bool captured = OfferToReceivers();
    if (!captured && BackToStartingPositionWhenReleased) {
        ReturnToStartingPosition();
    } else if (changeTransform) {
        if (Interactable->GetBusy()) {
            changeTransform->RemoveTweeners();
        } else {
            changeTransform->ChangeTransformOnEndDrag();
            if (interactableRigidbody)
                interactableRigidbody->SetVelocity(interactableRigidbody->velocity() + Vector3(0.0f, 0.0f, 2.0f));
        }
    }
    if (interactableRigidbody && glm::length(interactableRigidbody->velocity()) > kMaxThrowSpeed)
        interactableRigidbody->SetVelocity(ClampLength(interactableRigidbody->velocity(), kMaxThrowSpeed));
    Interactable->TellRoles([captured](InteractableRole& role) { role.OnCarryEnded(captured); });
    for (IWhileDragAndDropEvents* hearer : whileDragAndDrop) hearer->OnDrop(captured);
    PlayEffect(OnDropClip, SceneSound::instance() ? SceneSound::instance()->OnDrop : nullptr);

    gestureScreenPosition = Vector3(0.0f);
    IsDragging = false;
    dragAndDropReceivers.Clear();
    // UNBUILT(ads): ask the ads manager for an interstitial if one is due.
}

bool InteractableDragAndDrop::OfferToReceivers() {
    bool captured = false;
    offered = dragAndDropReceivers;
    for (IDragAndDropEvents* receiver : offered) {
        receiver->OnDragExit(Interactable);
        if (!captured) captured = receiver->OnDragEndedOverThis(Interactable);
    }
    return captured;
}

void InteractableDragAndDrop::AvoidOverlappingWithOtherInteractables() {
    auto* trigger = Interactable->BetweenInteractablesTrigger;
    if (!trigger || !trigger->IsTouchingOtherInteractableTrigger || !interactableRigidbody) return;
    if (platform::Camera* camera = platform::Camera::main())
        interactableRigidbody->AddForce(-camera->transform()->forward());
}

void InteractableDragAndDrop::ReturnToStartingPosition() {
    Interactable->TellRoles([](InteractableRole& role) { role.OnSentHome(); });
    Interactable->SetBusy(true);
    if (interactableRigidbody) interactableRigidbody->SetUseGravity(false);
    if (auto* between = Interactable->BetweenInteractablesCollider) between->SetEnabled(false);
    if (Interactable->View) {
        platform::Transform* view = Interactable->View->transform();
        // The recorded rotation, even when respawns report zero.
        platform::Tween::Scale(view, Interactable->initialViewScale, 0.28f).SetOwner(this);
        platform::Tween::LocalRotate(view, Interactable->initialViewRotation, 0.28f).SetOwner(this);
    }
    // A pile member goes back to its pile; one without a pile goes home as any other thing.
    ::InteractableCluster* member = Interactable->InteractableCluster;
    const ReceiverCluster* pile = member ? member->ParentCluster : nullptr;
    if (pile && !member->HideAfterCollected) {
        // Straight back in, at once: the pile slides it into its slot.
        LandInPile();
        return;
    }
    // A member kept hidden in its holder first jumps to the holder, then goes in.
    if (pile && pile->ClusterGroup)
        JumpTo(pile->ClusterGroup->position(), true);
    else
        JumpTo(Interactable->initialPosition, false);
}

void InteractableDragAndDrop::LandInPile() {
    Interactable->SetBusy(false);
    if (interactableRigidbody) interactableRigidbody->SetVelocity(Vector3(0.0f));
    if (auto* between = Interactable->BetweenInteractablesCollider) between->SetEnabled(true);
    BackToParentCluster();
    // A full pile takes nothing: then the thing jumps to where it first stood instead of
    // hanging where it was let go without gravity.
    const ::InteractableCluster* member = Interactable->InteractableCluster;
    if (member && !member->IsInCluster) {
        Interactable->SetBusy(true);
        JumpTo(Interactable->initialPosition, false);
    }
}

void InteractableDragAndDrop::JumpTo(const Vector3& target, bool intoPile) {
    const float power = (target.z - interactableTransform->position().z) * kJumpHomePowerPerDepth;
    platform::Tween::Jump(interactableTransform, target, power, 1, kJumpHomeSeconds)
        .SetOwner(this)
        .OnComplete([this, intoPile] {
            if (intoPile)
                LandInPile();
            else
                FinishJumpHome();
        });
}

void InteractableDragAndDrop::FinishJumpHome() {
    Interactable->SetBusy(false);
    if (interactableRigidbody) {
        // The spin of the throw goes too: against the surface it lands on it would roll it away.
        interactableRigidbody->SetVelocity(Vector3(0.0f));
        interactableRigidbody->SetAngularVelocity(Vector3(0.0f));
        // The jump switched gravity off; without it back, the next bump would float the thing
        // out of the house for good.
        interactableRigidbody->SetUseGravity(Interactable->useGravityOnStart);
    }
    if (auto* between = Interactable->BetweenInteractablesCollider) between->SetEnabled(true);
    Interactable->TellRoles([](InteractableRole& role) { role.OnBackHome(); });
}

void InteractableDragAndDrop::BackToParentCluster() {
    ::InteractableCluster* member = Interactable ? Interactable->InteractableCluster : nullptr;
    if (member && member->ParentCluster) member->ParentCluster->CollectInteractableCluster(member, false);
}

void InteractableDragAndDrop::TransferTouch(platform::PointerEventData& eventData,
                                            platform::GameObject* newTouchObject) {
    if (!newTouchObject || !platform::Engine::HasCurrent()) return;
    platform::EventSystem::Of(platform::Engine::Current()).HandOverPointer(eventData.pointerId, newTouchObject);
}

void InteractableDragAndDrop::PlayEffect(const platform::AudioClip* clip, const platform::AudioClip* fallback) {
    const platform::AudioClip* chosen = clip ? clip : fallback;
    GameManager* manager = GameManager::instance();
    if (chosen && manager && manager->soundKit) manager->soundKit->PlayClip(chosen, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

void InteractableDragAndDrop::Inspect(platform::FieldReport& out) const {
    out.Field("IsDragging", static_cast<bool>(IsDragging));
    out.Field("frameCount", frameCount);
    out.Field("receivers", static_cast<int>(dragAndDropReceivers.Count()));
    out.Field("BackToStartingPositionWhenReleased", BackToStartingPositionWhenReleased);
}
