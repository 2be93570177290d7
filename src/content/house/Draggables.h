// Draggables: the everyday objects a child picks up, carries and drops. Every one is built by
// the same recipe (MakeDraggable): a root named after the thing with `Interactable`, a body, a
// solid surface collider, a small collider between interactables, a slightly larger trigger,
// a "View" child with the look and a "Touch" child with the touch area and the drag
// component. `position` is where the object stands: the centre of its underside, room-local.
#pragma once

#include <string>

#include "content/house/Toolkit.h"
#include "interaction/InteractableType.h"

class Interactable;

namespace content {

enum class BodyShape { Box, Sphere, Capsule };

struct DraggableDesign {
    std::string name;
    InteractableType type = InteractableType::GENERIC;
    float mass = 0.4f;                 // kilograms, 0.2 .. 1
    BodyShape shape = BodyShape::Box;
    Vector3 size{0.3f};                // extent of the body; a sphere uses x as its diameter
    bool backHome = false;             // jumps back to where it stood when dropped on nothing
};

Interactable* MakeDraggable(RoomParts& room, const DraggableDesign& design, const Vector3& position);
// The object's look goes under this.
platform::Transform* ViewOf(Interactable* interactable);

// Kitchen
Interactable* MakeApple(RoomParts& room, const Vector3& position);
Interactable* MakeBanana(RoomParts& room, const Vector3& position);
Interactable* MakePear(RoomParts& room, const Vector3& position);
Interactable* MakeCup(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakePlate(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakeMilk(RoomParts& room, const Vector3& position);
// Living room
Interactable* MakeBook(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakeCushion(RoomParts& room, const Vector3& position);
Interactable* MakeSlippers(RoomParts& room, const Vector3& position);
Interactable* MakeRemote(RoomParts& room, const Vector3& position);
// Play room
Interactable* MakeBall(RoomParts& room, const Vector3& position);
Interactable* MakeToyBlock(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakeToyCar(RoomParts& room, const Vector3& position);
Interactable* MakeTeddy(RoomParts& room, std::string name, const Vector3& position, const Color& fur);
Interactable* MakeDrum(RoomParts& room, const Vector3& position);
// Bedrooms
Interactable* MakePillow(RoomParts& room, std::string name, const Vector3& position, const Color& color);
Interactable* MakeAlarmClock(RoomParts& room, const Vector3& position);
Interactable* MakeShoes(RoomParts& room, const Vector3& position);
Interactable* MakeSleepHat(RoomParts& room, const Vector3& position);
Interactable* MakeRattle(RoomParts& room, const Vector3& position);
Interactable* MakeBabyBottle(RoomParts& room, const Vector3& position);
// Bathroom and laundry
Interactable* MakeRubberDuck(RoomParts& room, const Vector3& position);
Interactable* MakeTowel(RoomParts& room, const Vector3& position);
Interactable* MakeSoap(RoomParts& room, const Vector3& position);
Interactable* MakeToiletPaper(RoomParts& room, const Vector3& position);
Interactable* MakeShirt(RoomParts& room, const Vector3& position);
Interactable* MakeDetergent(RoomParts& room, const Vector3& position);
// Backyard
Interactable* MakeWateringCan(RoomParts& room, const Vector3& position);
Interactable* MakeShovel(RoomParts& room, const Vector3& position);
Interactable* MakeSeedBag(RoomParts& room, const Vector3& position);
Interactable* MakeCarrot(RoomParts& room, const Vector3& position);
Interactable* MakeLetter(RoomParts& room, const Vector3& position);

}  // namespace content
