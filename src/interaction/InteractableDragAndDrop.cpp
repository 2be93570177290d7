#include "interaction/InteractableDragAndDrop.h"

#include <algorithm>

#include "core/GameManager.h"
#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/ChangeTransformOnDrag.h"
#include "interaction/Interactable.h"
#include "kits/SceneSound.h"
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
constexpr float kJumpHomeSeconds = 0.4f;
constexpr float kJumpHomePowerPerDepth = 0.2f;

platform::GameObject* ObjectOf(IDragAndDropEvents* receiver) {
    auto* component = dynamic_cast<platform::Component*>(receiver);
    return component ? component->gameObject() : nullptr;
}

}  // namespace

void InteractableDragAndDrop::Awake() {
    dragAndDropReceivers.reserve(kMaxReceiverHits);
    if (!Interactable) return;
    interactableTransform = Interactable->transform();
    interactableRigidbody = Interactable->Rigidbody;
    platform::GameObject* owner = Interactable->gameObject();
    whileDragAndDrop = owner->GetComponent<IWhileDragAndDropEvents>();
    changeTransform = owner->GetComponent<ChangeTransformOnDrag>();
    initialPosition = interactableTransform->position();
    if (Interactable->View) {
        initialScale = Interactable->View->transform()->localScale();
        initialRotation = Interactable->View->transform()->localEulerAngles();
    }
    if (Interactable->SurfaceCollider) oldDraggingMaterial = Interactable->SurfaceCollider->material();
}

void InteractableDragAndDrop::Start() {
    stateSource.Reset(GameManager::instance());
    if (stateSource) stateSource->gameStateChanged.Add<&InteractableDragAndDrop::OnGameStateChanged>(this);
}

void InteractableDragAndDrop::OnDestroy() {
    if (stateSource) stateSource->gameStateChanged.Remove<&InteractableDragAndDrop::OnGameStateChanged>(this);
}

void InteractableDragAndDrop::OnGameStateChanged() {
    const GameState state = stateSource->gameState();
    if (state == GameState::GameTitle || state == GameState::Paused) CancelDrag();
}

bool InteractableDragAndDrop::Ignored() const {
    // A storable object that may not be dragged now is refused here too, once storage exists.
    return !Interactable || Interactable->GetBusy();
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
    // Characters switch off their own touch areas and receivers and speak here, once they exist;
    // stored and worn objects are released from their holder.

    if (camera) {
        const Vector3 eye = camera->transform()->position();
        minPositionXOnDrag = eye.x - kBoxHalfWidth;
        maxPositionXOnDrag = eye.x + kBoxHalfWidth;
        minPositionZOnDrag = eye.z + kBoxDepth - kBoxNear;
        maxPositionZOnDrag = eye.z + kBoxDepth + kBoxFar;
    }
    PlayEffect(OnDragClip, SceneSound::instance() ? SceneSound::instance()->OnDrag : nullptr);

    dragAndDropReceivers.clear();
    frameCount = 0;
    if (whileDragAndDrop) whileDragAndDrop->OnDrag();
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
    // Nearest first by depth; ties in any order.
    std::sort(newRaycastHits.begin(), newRaycastHits.begin() + count,
              [](const platform::RaycastHit& a, const platform::RaycastHit& b) { return a.point.z < b.point.z; });

    for (IDragAndDropEvents* receiver : dragAndDropReceivers) {
        platform::GameObject* receiverObject = ObjectOf(receiver);
        const bool stillHit = std::any_of(newRaycastHits.begin(), newRaycastHits.begin() + count,
                                          [receiverObject](const platform::RaycastHit& hit) {
                                              return hit.collider && hit.collider->gameObject() == receiverObject;
                                          });
        if (!stillHit) receiver->OnDragExit(Interactable);
    }
    dragAndDropReceivers.clear();
    for (int i = 0; i < count; ++i) {
        if (!newRaycastHits[i].collider) continue;
        if (auto* receiver = newRaycastHits[i].collider->gameObject()->GetComponent<IDragAndDropEvents>())
            dragAndDropReceivers.push_back(receiver);
    }
}

void InteractableDragAndDrop::Update() {
    if (!IsDragging || frameCount < kMovesBeforeFollowing) return;
    FollowFinger();
    for (std::size_t i = 0; i < dragAndDropReceivers.size(); ++i) dragAndDropReceivers[i]->OnDraggingOver(Interactable);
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
    interactableRigidbody->SetVelocity(velocityStrength * (target - root));
}

void InteractableDragAndDrop::EndDrag() {
    Interactable->SetViewLayerOriginal(Interactable->View);
    if (auto* surface = Interactable->SurfaceCollider) surface->SetMaterial(oldDraggingMaterial);
    AvoidOverlappingWithOtherInteractables();
    // Characters switch their touch areas and receivers back on here, once they exist.
    if (auto* between = Interactable->BetweenInteractablesCollider) between->SetEnabled(true);
    if (interactableRigidbody) {
        const Vector3 velocity =
            frameCount < kMovesBeforeToss ? Vector3(0.0f) : interactableRigidbody->velocity() * kTossShare;
        interactableRigidbody->SetVelocity(velocity);
        interactableRigidbody->SetUseGravity(true);
    }
    if (ReceiverToDeactivateOnDrag) ReceiverToDeactivateOnDrag->SetActive(true);
    // Otherwise a character is told that its drag finished, once characters exist.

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
    if (whileDragAndDrop) whileDragAndDrop->OnDrop(captured);
    PlayEffect(OnDropClip, SceneSound::instance() ? SceneSound::instance()->OnDrop : nullptr);

    gestureScreenPosition = Vector3(0.0f);
    IsDragging = false;
    dragAndDropReceivers.clear();
    // The ads manager is asked for a due interstitial here once it exists.
}

bool InteractableDragAndDrop::OfferToReceivers() {
    bool captured = false;
    for (std::size_t i = 0; i < dragAndDropReceivers.size(); ++i) {
        IDragAndDropEvents* receiver = dragAndDropReceivers[i];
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
    // A serving vessel cancels its serving transition here, once serving exists.
    Interactable->SetBusy(true);
    if (interactableRigidbody) interactableRigidbody->SetUseGravity(false);
    if (auto* between = Interactable->BetweenInteractablesCollider) between->SetEnabled(false);
    if (Interactable->View) {
        platform::Transform* view = Interactable->View->transform();
        platform::Tween::Scale(view, initialScale, 0.28f);
        platform::Tween::LocalRotate(view, initialRotation, 0.28f);
    }
    // Members of a pile go back to their pile here, once piles exist.
    const float power = (initialPosition.z - interactableTransform->position().z) * kJumpHomePowerPerDepth;
    platform::Tween::Jump(interactableTransform, initialPosition, power, 1, kJumpHomeSeconds)
        .OnComplete([this] { FinishJumpHome(); });
}

void InteractableDragAndDrop::FinishJumpHome() {
    Interactable->SetBusy(false);
    if (interactableRigidbody) {
        // The spin of the throw goes too: against the surface it lands on it would roll it away.
        interactableRigidbody->SetVelocity(Vector3(0.0f));
        interactableRigidbody->SetAngularVelocity(Vector3(0.0f));
    }
    if (auto* between = Interactable->BetweenInteractablesCollider) between->SetEnabled(true);
}

void InteractableDragAndDrop::BackToParentCluster() {
    // Asks the object's pile to collect it again, once piles exist.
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
    out.Field("IsDragging", IsDragging);
    out.Field("frameCount", frameCount);
    out.Field("receivers", static_cast<int>(dragAndDropReceivers.size()));
    out.Field("BackToStartingPositionWhenReleased", BackToStartingPositionWhenReleased);
}
