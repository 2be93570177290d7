/*
 * Builds the tableware from two recipes. Cups and glasses are settings handed to MakeVessel, which
 * does the building, while a plate is a plain draggable whose look is drawn here. Each maker
 * returns the finished prop.
 */
#include "content/house/props/Kitchenware.h"

#include "content/house/props/DrinkLooks.h"
#include "content/house/props/PropKit.h"

namespace content {

Interactable* MakeCup(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    // A cup of tea to drink at once; a jug or the tap fills it again with milk, juice or tea.
    return MakeVessel(room,
                      {.name = std::move(name),
                       .type = InteractableType::TEACUP,
                       .radius = 0.09f,
                       .height = 0.2f,
                       .colour = color,
                       .handle = true,
                       .tea = true,
                       .startDrink = DrinkTypes::TEA},
                      position);
}

// The flag works by leaving juice out of the vessel's settings; the size, colour and other fields
// not named keep the recipe's defaults.
Interactable* MakeGlass(RoomParts& room, std::string name, const Vector3& position, bool waterOnly) {
    return MakeVessel(room, {.name = std::move(name), .juice = !waterOnly}, position);
}

Interactable* MakePlate(RoomParts& room, std::string name, const Vector3& position, const Color& color) {
    Interactable* it =
        MakeDraggable(room, {.name = std::move(name), .mass = 0.3f, .size = Vector3(0.42f, 0.05f, 0.42f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Rim", ProceduralMesh::Cylinder(0.21f, 0.04f, 32), Paint(color), Vector3(0.0f));
    // Slightly taller than the rim and raised a little, so its top is at 0.0245 against the rim's
    // 0.02 and the two faces don't flicker.
    Shape(v, "Middle", ProceduralMesh::Cylinder(0.15f, 0.045f, 32), Paint(kPropWhite), Vector3(0.0f, 0.002f, 0.0f));
    return it;
}

}  // namespace content
