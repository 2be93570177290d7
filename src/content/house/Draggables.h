// Draggables: the recipe of every everyday object a child picks up, carries and drops
// (MakeDraggable): a root named after the thing with `Interactable`, a body, a solid surface
// collider, a small collider between interactables, a slightly larger trigger, a "View" child
// with the look and a "Touch" child with the touch area and the drag component. The props
// themselves are in props/, one file per kind, each a design and a look.
#pragma once

#include <string>

#include "content/house/Toolkit.h"
#include "interaction/InteractableType.h"

class Interactable;

namespace content {

enum class BodyShape { Box, Sphere, Capsule };

// What a draggable prop is, written with designated initialisers:
//   {.name = "Apple", .type = InteractableType::FRUIT, .mass = 0.2f, .shape = BodyShape::Sphere,
//    .size = Vector3(0.26f)}
struct DraggableDesign {
    std::string name;
    InteractableType type = InteractableType::GENERIC;
    float mass = 0.4f;                 // kilograms, 0.2 .. 1
    BodyShape shape = BodyShape::Box;
    Vector3 size{0.3f};                // extent of the body; a sphere uses x as its diameter
    bool backHome = false;             // jumps back to where it stood when dropped on nothing
    float bounce = 0.2f;               // of its surface, 0 (dead) .. 1 (a rubber ball is 0.6)
};

// Builds the prop under the room's interactables. `position` is where the object stands: the
// centre of its underside, room-local.
Interactable* MakeDraggable(RoomParts& room, const DraggableDesign& design, const Vector3& position);
// The object's look goes under this.
platform::Transform* ViewOf(Interactable* interactable);

}  // namespace content
