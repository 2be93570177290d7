// InteractableDragAndDrop: a finger picks up an interactable, carries it through the room in
// front of the camera and lets it go over something. It lives on the object of the
// interactable's touch area and takes that area's pointer events.
//
// While carried, the object follows the finger through physics inside a box in front of the
// camera; at each finger move a ray from the camera through the object finds the receivers
// (layer 13) behind it, which hear OnDraggingOver every frame and OnDragExit when left. At the
// release they are asked in order, nearest first, whether they take the object; one that
// nobody takes falls where it is or, if so set, jumps home.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "interaction/DragAndDropEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/input/PointerHandlers.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/camera/Ray.h"

namespace platform {
class AudioClip;
class GameObject;
class PointerEventData;
class Rigidbody;
class Transform;
}  // namespace platform

class ChangeTransformOnDrag;
class GameManager;
class Interactable;

class InteractableDragAndDrop : public platform::Component,
                                public platform::IBeginDragHandler,
                                public platform::IDragHandler,
                                public platform::IEndDragHandler,
                                public platform::IPointerUpHandler {
public:
    static constexpr int kReceiverLayer = 13;
    static constexpr int kMaxReceiverHits = 5;

    // Scene settings.
    ::Interactable* Interactable = nullptr;
    platform::PhysicMaterial DraggingMaterial;
    bool BackToStartingPositionWhenReleased = false;
    bool OverwriteInitialRotation = false;
    platform::GameObject* ReceiverToDeactivateOnDrag = nullptr;
    const platform::AudioClip* OnDragClip = nullptr;
    const platform::AudioClip* OnDropClip = nullptr;

    // A drag is running. Receivers that take the object out of the finger clear it.
    bool IsDragging = false;

    platform::Rigidbody* interactableRigidbody = nullptr;
    platform::Transform* interactableTransform = nullptr;
    float distanceToCamera = 0.0f;
    float minPositionXOnDrag = -4.5f;
    float maxPositionXOnDrag = 4.5f;
    float minPositionYOnDrag = 0.7f;
    float maxPositionYOnDrag = 3.5f;
    float minPositionZOnDrag = -5.0f;
    float maxPositionZOnDrag = 2.0f;
    float velocityStrength = 20.0f;
    static constexpr std::uint32_t layerMaskForReceiversRaycast = 1u << kReceiverLayer;  // 8192
    int frameCount = 0;  // drag moves since the drag began
    platform::Ray rayForReceivers;
    std::array<platform::RaycastHit, kMaxReceiverHits> emptyRaycastHits{};
    std::array<platform::RaycastHit, kMaxReceiverHits> newRaycastHits{};
    std::vector<IDragAndDropEvents*> dragAndDropReceivers;
    platform::PhysicMaterial oldDraggingMaterial;
    ChangeTransformOnDrag* changeTransform = nullptr;
    IWhileDragAndDropEvents* whileDragAndDrop = nullptr;
    platform::Vector3 initialPosition{0.0f};
    platform::Vector3 initialScale{1.0f};
    platform::Vector3 initialRotation{0.0f};
    platform::Vector3 gestureScreenPosition{0.0f};

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

    // Hands the running finger to another touch object: the old one ends its drag, the new
    // one becomes the pressed and dragged object and begins its own.
    static void TransferTouch(platform::PointerEventData& eventData, platform::GameObject* newTouchObject);
    // Ends a running drag at once, as if the finger were lifted.
    void CancelDrag();
    void ReturnToStartingPosition();
    void BackToParentCluster();
    void AvoidOverlappingWithOtherInteractables();

    platform::Vector3 GetInitialPosition() const { return initialPosition; }
    platform::Vector3 GetViewInitialScale() const { return initialScale; }
    platform::Vector3 GetViewInitialRotation() const {
        return OverwriteInitialRotation ? platform::Vector3(0.0f) : initialRotation;
    }

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Ignored() const;
    void BeginDrag();
    void MoveDrag(const platform::Vector2& screenPosition);
    void FollowFinger();
    void EndDrag();
    bool OfferToReceivers();
    void FindReceiversBehind();
    void OnGameStateChanged();
    void PlayEffect(const platform::AudioClip* clip, const platform::AudioClip* fallback);
    void FinishJumpHome();

    // The manager whose state we follow, so we can unsubscribe even after it is gone.
    platform::Ref<GameManager> stateSource;
};
