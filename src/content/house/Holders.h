// Holders: the places in the house that keep things, built the same way in every room.
//  - A pile (MakePile): an object under the room's interactables carrying the holder's
//    receiver box and ReceiverCluster, with its group of members and the touch area a finger
//    pulls members from. Members are made by their usual maker into the pile's parts, at
//    PileSlot(k), and so start in the pile.
//  - A storage place (MakeStoragePlace): an object under the room's interactables carrying a
//    receiver box (the space above or inside a shelf) and ReceiverStorable, with one child per
//    destination. A place behind a door takes things only while the door is open.
//  - A storable (MakeStorable): gives a thing the storable role; stored, it stands on the
//    destination point as it stands on a board.
// All positions are room-local.
#pragma once

#include <string>
#include <vector>

#include "content/house/Toolkit.h"
#include "interaction/StorableSize.h"

class Door;
class Interactable;
class InteractableStorable;
class ReceiverCluster;
class ReceiverStorable;

namespace content {

struct PileDesign {
    std::string name;            // the pile's object, e.g. "PlateStack"
    Vector3 base{0.0f};          // where the first member stands
    float memberHalfHeight = 0.0f;  // from a member's underside to its centre
    Vector2 separation{0.0f};    // from one member to the next, in x and y
    int maxMembers = 0;
    Vector3 boxCentre{0.0f};     // the receiver box a member is dropped on
    Vector3 boxSize{1.0f};
    Vector3 touchCentre{0.0f};   // the area a finger pulls members from, facing the camera
    Vector2 touchSize{0.5f};
    Door* door = nullptr;        // the door in front of it, if any
};

struct Pile {
    ReceiverCluster* holder = nullptr;
    RoomParts members;  // make members into these parts, at PileSlot(k)
};

Pile MakePile(RoomParts& room, const PileDesign& design);
// Where member k stands, in the pile's parts.
Vector3 PileSlot(const PileDesign& design, int k);

struct PlaceDesign {
    std::string name;  // e.g. "FridgeTop"
    Vector3 boxCentre{0.0f};
    Vector3 boxSize{1.0f};
    std::vector<Vector3> small;  // resting points of the destinations, by size
    std::vector<Vector3> medium;
    std::vector<Vector3> big;
    Door* door = nullptr;  // the door in front of it: takes things only while it is open
    bool allowExtraLarge = false;
};

ReceiverStorable* MakeStoragePlace(RoomParts& room, const PlaceDesign& design);
// Gives `thing` the storable role of `size`; stored, it stands on the destination point.
InteractableStorable* MakeStorable(Interactable* thing, StorableSize size);
// Lists `thing` (standing at the next destination of its size) as kept in `place` at start.
void KeepOnStart(ReceiverStorable* place, InteractableStorable* thing);
// The thing with that name among the room's interactables (null if none).
Interactable* ThingNamed(RoomParts& room, const std::string& name);
// Gives `thing` the disposal role unless it has one: used up, it goes home.
void MakeDisposable(Interactable* thing);

}  // namespace content
