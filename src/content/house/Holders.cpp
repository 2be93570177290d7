/*
 * Builds the places that keep things and ties things to them. A place's object sits at the centre
 * of its receiver box, so each room-local point of a design has that centre subtracted before it
 * becomes a child's position. A pile comes before its members, which are made into the parts it
 * returns. A thing becomes storable before it is listed in a place, and a null thing passes
 * through that chain without effect.
 */
#include "content/house/Holders.h"

#include <algorithm>

#include "interaction/DragAndDropFromCluster.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableStorable.h"
#include "interaction/ReceiverCluster.h"
#include "interaction/ReceiverStorable.h"
#include "core/Door.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

// From the thing's underside to its centre, read from its surface collider.
float HalfHeightOf(const Interactable& thing) {
    const platform::Collider* surface = thing.SurfaceCollider;
    if (const auto* box = dynamic_cast<const platform::BoxCollider*>(surface)) return box->size().y * 0.5f;
    if (const auto* sphere = dynamic_cast<const platform::SphereCollider*>(surface)) return sphere->radius();
    // Direction 1 is the y axis: an upright capsule reaches half its height, one lying down its
    // radius.
    if (const auto* capsule = dynamic_cast<const platform::CapsuleCollider*>(surface))
        return capsule->direction() == 1 ? capsule->height() * 0.5f : capsule->radius();
    // With no surface collider, or another shape, the stored thing gets no lift.
    return 0.0f;
}

// Keeps the order of `points`. FridgeBottom's box centre is at y 0.45, so its floor at 0.1 becomes
// -0.35 in "FridgeBottomSmall0".
void AddDestinations(platform::GameObject* place, const std::string& name, const char* kind, const std::vector<Vector3>& points,
                     const Vector3& centre, std::vector<platform::Transform*>& out) {
    for (std::size_t i = 0; i < points.size(); ++i)
        out.push_back(Group(place->transform(), name + kind + std::to_string(i), points[i] - centre)->transform());
}

}  // namespace

// Measured from the group's origin, which is at `base`: plates 0.055 apart put k = 2 at y 0.11.
// `k` is not checked against `maxMembers`.
Vector3 PileSlot(const PileDesign& design, int k) {
    const float n = static_cast<float>(k);
    return Vector3(design.separation.x * n, design.separation.y * n, 0.0f);
}

Pile MakePile(RoomParts& room, const PileDesign& d) {
    platform::GameObject* root = ReceiverBox(room.interactables, d.name, d.boxCentre, d.boxSize);
    auto* holder = root->AddComponent<ReceiverCluster>();
    platform::GameObject* group = Group(root->transform(), d.name + "Group", d.base - d.boxCentre);
    holder->ClusterGroup = group->transform();
    holder->MaxClusterMembers = d.maxMembers;
    // The half height is added here because PileSlot gives where a member stands, not its centre.
    holder->FirstMemberLocalPosition = Vector3(0.0f, d.memberHalfHeight, 0.0f);
    holder->SeparationBetweenMembersInX = d.separation.x;
    holder->SeparationBetweenMembersInY = d.separation.y;
    holder->OwnerDoor = d.door;

    platform::GameObject* touch = Group(root->transform(), d.name + "Touch", d.touchCentre - d.boxCentre);
    touch->AddComponent<platform::BoxTouchArea>()->size = d.touchSize;
    touch->AddComponent<DragAndDropFromCluster>()->Cluster = holder;

    Pile pile;
    pile.holder = holder;
    // A copy, so redirecting its interactables to the group leaves the room's own parts unchanged.
    pile.members = room;
    pile.members.interactables = group->transform();
    return pile;
}

ReceiverStorable* MakeStoragePlace(RoomParts& room, const PlaceDesign& d) {
    platform::GameObject* box = ReceiverBox(room.interactables, d.name, d.boxCentre, d.boxSize);
    auto* place = box->AddComponent<ReceiverStorable>();
    AddDestinations(box, d.name, "Small", d.small, d.boxCentre, place->DestinationsSmall);
    AddDestinations(box, d.name, "Medium", d.medium, d.boxCentre, place->DestinationsMedium);
    AddDestinations(box, d.name, "Big", d.big, d.boxCentre, place->DestinationsBig);
    place->OwnerDoor = d.door;
    place->AllowExtraLarge = d.allowExtraLarge;
    // The door must exist before the place, as it also keeps a pointer to the box; piles set only
    // OwnerDoor.
    if (d.door) d.door->DetectorsActivatedWhenOpened.push_back(box);
    return place;
}

InteractableStorable* MakeStorable(Interactable* thing, StorableSize size) {
    if (!thing) return nullptr;
    auto* storable = thing->gameObject()->AddComponent<InteractableStorable>();
    storable->Size = size;
    // Read once, so the surface collider must be set before this call.
    storable->PositionOnStored = Vector3(0.0f, HalfHeightOf(*thing), 0.0f);
    // Stored things keep the look they have on the shelf.
    if (thing->View) {
        storable->RotationOnStored = thing->View->transform()->localEulerAngles();
        storable->ScaleOnStored = thing->View->transform()->localScale();
    }
    return storable;
}

// Moves nothing: the caller builds the thing at its destination beforehand, as FillFridge does
// with the yoghurts.
void KeepOnStart(ReceiverStorable* place, InteractableStorable* thing) {
    if (place && thing) place->InteractablesStoredOnStart.push_back(thing);
}

// Also null when the named object has no Interactable.
Interactable* ThingNamed(RoomParts& room, const std::string& name) {
    platform::Transform* found = room.interactables ? room.interactables->Find(name) : nullptr;
    return found ? found->gameObject()->GetComponent<Interactable>() : nullptr;
}

void MakeDisposable(Interactable* thing) {
    if (thing && !thing->gameObject()->GetComponent<InteractableDisposable>())
        thing->gameObject()->AddComponent<InteractableDisposable>();
}

}  // namespace content
