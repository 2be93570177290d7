/*
 * Builds the kitchen's food and drink props. Each food maker creates a draggable, hangs its
 * coloured parts under the view and passes the result through Edible, and some then through
 * Ingredient; both return the pointer they were given, so the calls nest. A food that skips
 * Ingredient can be eaten but gets no kind for cooking here. The two jugs leave all the building
 * to MakeJug, and the baby's bottle is a draggable with a look and no food or drink component.
 */
#include "content/house/props/Food.h"

#include "content/house/props/DrinkLooks.h"
#include "content/house/props/PropKit.h"
#include "interaction/DrinkTypes.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/InteractableEdible.h"
#include "interaction/InteractableIngredient.h"
#include "interaction/InteractableServing.h"
#include "interaction/Jug.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {

// Food the family eats: edible, and used up when eaten.
Interactable* Edible(Interactable* it) {
    it->gameObject()->AddComponent<InteractableEdible>();
    // RespawnAfterDispose is left at its default here, whereas MakePlatedStew turns it off.
    it->gameObject()->AddComponent<InteractableDisposable>();
    return it;
}

// Tags the food with its kind for cooking.
Interactable* Ingredient(Interactable* it, RecipeIngredients kind) {
    it->gameObject()->AddComponent<InteractableIngredient>()->IngredientType = kind;
    return it;
}

}  // namespace

// The size is twice the fruit's radius of 0.13. Change both together, or the body no longer fits
// what is seen.
Interactable* MakeApple(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "Apple",
                                      .type = InteractableType::FRUIT,
                                      .mass = 0.2f,
                                      .shape = BodyShape::Sphere,
                                      .size = Vector3(0.26f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Fruit", ProceduralMesh::Sphere(0.13f), Paint(Color(0.95f, 0.25f, 0.25f, 1.0f)), Vector3(0.0f));
    // The stalk spans 0.1 to 0.18, so its foot is sunk in the fruit, whose top is at 0.13.
    Shape(v, "Stalk", ProceduralMesh::Cylinder(0.012f, 0.08f, 8), Paint(Color(0.45f, 0.3f, 0.15f, 1.0f)),
          Vector3(0.0f, 0.14f, 0.0f));
    Shape(v, "Leaf", ProceduralMesh::Sphere(0.035f, 10, 6), Paint(Color(0.35f, 0.75f, 0.3f, 1.0f)),
          Vector3(0.04f, 0.15f, 0.0f));
    return Ingredient(Edible(it), RecipeIngredients::APPLE);
}

Interactable* MakeBanana(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Banana", .type = InteractableType::FRUIT, .mass = 0.2f, .size = Vector3(0.4f, 0.12f, 0.12f)},
        position);
    platform::Transform* v = ViewOf(it);
    // Turning by 80 degrees rather than 90 leaves the peel sloping by 10 degrees instead of lying
    // level.
    Shape(v, "Peel", ProceduralMesh::Capsule(0.06f, 0.4f, 12, 6), Paint(Color(1.0f, 0.88f, 0.3f, 1.0f)), Vector3(0.0f),
          Vector3(0.0f, 0.0f, 80.0f));
    Shape(v, "Tip", ProceduralMesh::Sphere(0.025f, 8, 6), Paint(Color(0.45f, 0.33f, 0.2f, 1.0f)),
          Vector3(0.2f, 0.03f, 0.0f));
    return Ingredient(Edible(it), RecipeIngredients::BANANA);
}

Interactable* MakePear(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "Pear",
                                      .type = InteractableType::FRUIT,
                                      .mass = 0.2f,
                                      .shape = BodyShape::Capsule,
                                      .size = Vector3(0.22f, 0.3f, 0.22f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr skin = Paint(Color(0.7f, 0.88f, 0.3f, 1.0f));
    // The two spheres span -0.15 to 0.07 and -0.005 to 0.145, so they overlap and read as one
    // shape in the shared skin. Together they fill the 0.3 height given for the capsule.
    Shape(v, "Bottom", ProceduralMesh::Sphere(0.11f), skin, Vector3(0.0f, -0.04f, 0.0f));
    Shape(v, "Top", ProceduralMesh::Sphere(0.075f), skin, Vector3(0.0f, 0.07f, 0.0f));
    Shape(v, "Stalk", ProceduralMesh::Cylinder(0.012f, 0.07f, 8), Paint(Color(0.45f, 0.3f, 0.15f, 1.0f)),
          Vector3(0.0f, 0.15f, 0.0f));
    return Ingredient(Edible(it), RecipeIngredients::PEAR);
}

Interactable* MakeCarrot(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "Carrot",
                                      .type = InteractableType::BACKYARD_VEGGIES,
                                      .mass = 0.2f,
                                      .size = Vector3(0.38f, 0.1f, 0.1f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    // Both cones are laid along X but turned opposite ways, so the root's point is at the left and
    // the leaves' at the right. The root ends at 0.12 and the leaves begin at 0.11, so no gap
    // shows between them.
    Shape(v, "Root", ProceduralMesh::Cone(0.05f, 0.3f, 12), Paint(Color(1.0f, 0.55f, 0.2f, 1.0f)),
          Vector3(-0.03f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    Shape(v, "Leaves", ProceduralMesh::Cone(0.04f, 0.12f, 8), Paint(Color(0.35f, 0.8f, 0.3f, 1.0f)),
          Vector3(0.17f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -90.0f));
    return Edible(it);
}

Interactable* MakeBabyBottle(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "BabyBottle", .mass = 0.2f, .size = Vector3(0.12f, 0.3f, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    // The milk ends at 0.05, just where the ring begins, so moving one means moving the other.
    Shape(v, "BottleMilk", ProceduralMesh::Cylinder(0.055f, 0.2f), Paint(kPropWhite), Vector3(0.0f, -0.05f, 0.0f));
    Shape(v, "Ring", ProceduralMesh::Cylinder(0.06f, 0.04f), Paint(Color(0.5f, 0.8f, 1.0f, 1.0f)),
          Vector3(0.0f, 0.07f, 0.0f));
    Shape(v, "Teat", ProceduralMesh::Capsule(0.03f, 0.1f, 10, 4), Paint(Color(1.0f, 0.85f, 0.6f, 1.0f)),
          Vector3(0.0f, 0.11f, 0.0f));
    return it;
}

Interactable* MakeBread(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {.name = "Bread", .mass = 0.2f, .size = Vector3(0.24f, 0.08f, 0.22f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Crust", Vector3(0.24f, 0.08f, 0.22f), Paint(Color(0.78f, 0.5f, 0.25f, 1.0f)), Vector3(0.0f), 0.035f);
    // The crumb's top is at 0.042 against the crust's 0.04, so it shows on top; being 0.04 smaller
    // each way, it leaves a crust border 0.02 wide.
    Block(v, "Crumb", Vector3(0.2f, 0.082f, 0.18f), Paint(Color(1.0f, 0.9f, 0.68f, 1.0f)), Vector3(0.0f, 0.001f, 0.0f), 0.03f);
    return Ingredient(Edible(it), RecipeIngredients::BREAD);
}

Interactable* MakeCheese(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {.name = "Cheese", .mass = 0.2f, .size = Vector3(0.24f, 0.12f, 0.18f)}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr yellow = Paint(Color(1.0f, 0.83f, 0.3f, 1.0f));
    // A wedge, lying on its side, with round holes.
    Shape(v, "Wedge", ProceduralMesh::Extrude({{-0.12f, -0.06f}, {0.12f, -0.06f}, {-0.12f, 0.06f}}, 0.18f), yellow,
          Vector3(0.0f));
    const MaterialPtr hole = Paint(Color(0.9f, 0.68f, 0.2f, 1.0f));
    // The holes are darker spheres set into the face at z = -0.09, so about half of each shows.
    // They have to stay below the sloping side, y = -0.5x: at x = -0.05 that is 0.025, well above
    // the big hole's middle at -0.01.
    Shape(v, "HoleBig", ProceduralMesh::Sphere(0.025f, 10, 6), hole, Vector3(-0.05f, -0.01f, -0.088f));
    Shape(v, "HoleSmall", ProceduralMesh::Sphere(0.016f, 10, 6), hole, Vector3(0.02f, -0.035f, -0.088f));
    return Edible(it);
}

Interactable* MakeCakeSlice(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "CakeSlice", .type = InteractableType::CAKE, .mass = 0.2f, .size = Vector3(0.24f, 0.16f, 0.2f)},
        position);
    platform::Transform* v = ViewOf(it);
    // One outline serves both sponge and icing, so their sides line up. It is drawn in X and Y and
    // turned 90 degrees about X, which lays it flat and makes the extrusion depth the layer's
    // height.
    const std::vector<Vector2> wedge{{-0.12f, -0.1f}, {0.12f, 0.0f}, {-0.12f, 0.1f}};
    Shape(v, "Sponge", ProceduralMesh::Extrude(wedge, 0.12f), Paint(Color(1.0f, 0.88f, 0.62f, 1.0f)),
          Vector3(0.0f, -0.02f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    // The sponge's top is at 0.04 and the icing starts at 0.0405, a gap too thin to notice that
    // keeps the two faces from coinciding.
    Shape(v, "Icing", ProceduralMesh::Extrude(wedge, 0.035f), Paint(Color(1.0f, 0.6f, 0.75f, 1.0f)),
          Vector3(0.0f, 0.058f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    Shape(v, "Cherry", ProceduralMesh::Sphere(0.03f, 12, 8), Paint(Color(0.9f, 0.1f, 0.2f, 1.0f)),
          Vector3(-0.06f, 0.1f, 0.0f));
    return Edible(it);
}

Interactable* MakeBiscuit(RoomParts& room, std::string name, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = std::move(name), .mass = 0.2f, .size = Vector3(0.18f, 0.05f, 0.18f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Round", ProceduralMesh::Cylinder(0.09f, 0.045f, 20), Paint(Color(0.85f, 0.6f, 0.32f, 1.0f)), Vector3(0.0f));
    const MaterialPtr chip = Paint(Color(0.4f, 0.24f, 0.15f, 1.0f));
    // The biscuit's top is at 0.0225, so chips of radius 0.014 centred at 0.024 are sunk in by a
    // little under half.
    const Vector3 chips[] = {{-0.035f, 0.024f, -0.02f}, {0.03f, 0.024f, 0.03f}, {0.025f, 0.024f, -0.04f}};
    int n = 0;
    for (const Vector3& c : chips)
        Shape(v, "Chip" + std::to_string(++n), ProceduralMesh::Sphere(0.014f, 8, 6), chip, c);
    return Edible(it);
}

// Milk goes by WATER, for which DrinkColour gives the milk's white; the body colour here tints
// just the glass.
Interactable* MakeMilk(RoomParts& room, const Vector3& position) {
    return MakeJug(room, {.name = "Milk", .drink = DrinkTypes::WATER, .body = Color(0.85f, 0.93f, 1.0f, 0.35f),
                          .trim = Color(0.35f, 0.6f, 1.0f, 1.0f)},
                   position);
}

// The juice's orange comes from DrinkColour through the drink, so changing body or trim recolours
// the jug and not what is in it.
Interactable* MakeJuiceJug(RoomParts& room, const Vector3& position) {
    return MakeJug(room, {.name = "JuiceJug", .drink = DrinkTypes::JUICE, .body = Color(0.95f, 0.97f, 1.0f, 0.35f),
                          .trim = Color(1.0f, 0.6f, 0.25f, 1.0f)},
                   position);
}

}  // namespace content
