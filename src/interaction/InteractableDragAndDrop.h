// InteractableDragAndDrop: a finger picks up an interactable, carries it through the room in
// front of the camera and lets it go over something. It lives on the object of the
// interactable's touch area and takes that area's pointer events.
//
// While carried, the object follows the finger through physics inside a box in front of the
// camera; at each finger move a ray from the camera through the object finds the receivers
// (layer 13) behind it, which hear OnDraggingOver every frame and OnDragExit when left. At the
// release they are asked in order, nearest first, whether they take the object; one that
// nobody takes falls where it is or, if so set, jumps home.
//
// It is the interactable's drag role: it fills the entity's DragAndDrop property, and it tells
// every role of the entity when a carry starts, is let go and ends.
#pragma once

#include <array>
#include <cstdint>

#include "interaction/DragAndDropEvents.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableRole.h"
#include "platform/core/MathUtil.h"
#include "platform/input/PointerHandlers.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/RaycastHit.h"
#include "platform/camera/Ray.h"
#include "platform/core/Subscription.h"
#include "platform/scene/RefList.h"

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

class InteractableDragAndDrop : public InteractableRole,
                                public platform::IBeginDragHandler,
                                public platform::IDragHandler,
                                public platform::IEndDragHandler,
                                public platform::IPointerDownHandler,
                                public platform::IPointerUpHandler {
public:
    static constexpr int kReceiverLayer = ::Interactable::kReceiverLayer;
    static constexpr int kMaxReceiverHits = 5;

    // Scene settings.
    ::Interactable* Interactable = nullptr;
    platform::PhysicMaterial DraggingMaterial;
    bool BackToStartingPositionWhenReleased = false;
    bool OverwriteInitialRotation = false;
    platform::GameObject* ReceiverToDeactivateOnDrag = nullptr;
    const platform::AudioClip* OnDragClip = nullptr;
    const platform::AudioClip* OnDropClip = nullptr;

    // Whether a drag runs; it reads and is set as a bool. Receivers that take the object out of
    // the finger clear it. The component's Update has work only during a drag, so it stays out
    // of the frame's Update walk otherwise, and setting the flag brings it back.
    class DragFlag {
    public:
        explicit DragFlag(InteractableDragAndDrop* owner) : owner(owner) {}
        DragFlag(const DragFlag&) = default;  // read as a value; only the owner's own is set
        DragFlag& operator=(const DragFlag&) = delete;
        DragFlag& operator=(bool dragging) {
            value = dragging;
            if (dragging) owner->RejoinUpdates();
            return *this;
        }
        operator bool() const { return value; }

    private:
        InteractableDragAndDrop* owner;
        bool value = false;
    };
    DragFlag IsDragging{this};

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
    // Weak: a receiver may be destroyed while the object hovers over it. One struck through two
    // of its colliders is listed twice.
    platform::RefList<IDragAndDropEvents> dragAndDropReceivers;
    platform::PhysicMaterial oldDraggingMaterial;
    ChangeTransformOnDrag* changeTransform = nullptr;
    // Every component on the object that hears its drag begin and its drop, in component order.
    platform::RefList<IWhileDragAndDropEvents> whileDragAndDrop;
    platform::Vector3 gestureScreenPosition{0.0f};

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    // Holding the press is what lets the release and a hand-over reach this object.
    void OnPointerDown(platform::PointerEventData&) override {}
    void OnPointerUp(platform::PointerEventData& eventData) override;

    // Hands the running finger to another touch object: the old one ends its drag, the new
    // one becomes the pressed and dragged object and begins its own.
    static void TransferTouch(platform::PointerEventData& eventData, platform::GameObject* newTouchObject);
    // Ends a running drag at once, as if the finger were lifted.
    void CancelDrag();
    void ReturnToStartingPosition();
    void BackToParentCluster();
    void AvoidOverlappingWithOtherInteractables();

    // The owner's home pose, recorded by the entity; the rotation reads zero when
    // OverwriteInitialRotation was set as the object came alive.
    platform::Vector3 GetInitialPosition() const;
    platform::Vector3 GetViewInitialScale() const;
    platform::Vector3 GetViewInitialRotation() const;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    ::Interactable* FindOwner() override { return Interactable; }
    // The finger answers for where a carried object is.
    bool IsHeldElsewhere() const override { return IsDragging; }
    void FillRoleProperty(::Interactable& entity) override;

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
    // Jumps the object to `target`; into its pile at the landing, or home.
    void JumpTo(const platform::Vector3& target, bool intoPile);
    // Back into the pile it belongs to (or home, when the pile is full).
    void LandInPile();

    void TellReceiversOver();

    platform::Subscription<> stateChanged;
    // Copies of the receiver list that calls walk, so that a receiver may end the drag (and so
    // empty the list) while it is being told something. Reserved: copying allocates nothing.
    platform::RefList<IDragAndDropEvents> notified;  // hover and exit
    platform::RefList<IDragAndDropEvents> offered;   // the release
};
