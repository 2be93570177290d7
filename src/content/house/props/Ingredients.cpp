/*
 * Builds the foods that can be cooked with, and the bare slice looks on their own. Each public
 * maker creates a draggable, hangs a look on its view and passes it through Cookable, which adds
 * the components shared by all of them. The look builders work flat in x-z and take a turn, so one
 * builder serves both the standing slice and the lying one from SliceLook. Eggs and spaghetti
 * carry two views, raw and cooked, and hand both to a component of their own.
 */
#include "content/house/props/Ingredients.h"

#include <cmath>
#include <vector>

#include "content/house/props/PropKit.h"
#include "interaction/ChangeTransformOnDrag.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/InteractableEdible.h"
#include "interaction/InteractableIngredient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/EggIngredient.h"
#include "rooms/SpaghettiIngredient.h"

namespace content {

namespace {

// Slices stand facing the child where they are kept; the pan lays them down (a quarter turn
// about x). Bread, eggs and spaghetti are made lying.
const Vector3 kFacing{90.0f, 0.0f, 0.0f};

// The look builders take their colours from here, so a change shows both on the loose slices and
// in SliceLook. The shell and pasta colours are used only by MakeEgg and MakeSpaghetti.
const Color kTomatoRed{0.95f, 0.22f, 0.2f, 1.0f};
const Color kTomatoFlesh{1.0f, 0.45f, 0.4f, 1.0f};
const Color kSeed{1.0f, 0.9f, 0.55f, 1.0f};
const Color kOnionSkin{0.72f, 0.4f, 0.75f, 1.0f};
const Color kOnionFlesh{0.97f, 0.92f, 1.0f, 1.0f};
const Color kLettuce{0.45f, 0.85f, 0.3f, 1.0f};
const Color kLettuceVein{0.8f, 0.97f, 0.6f, 1.0f};
const Color kCrust{0.8f, 0.52f, 0.25f, 1.0f};
const Color kCrumb{1.0f, 0.92f, 0.7f, 1.0f};
const Color kMushroomCap{0.72f, 0.52f, 0.38f, 1.0f};
const Color kMushroomFlesh{0.98f, 0.93f, 0.84f, 1.0f};
const Color kTofu{0.99f, 0.97f, 0.88f, 1.0f};
const Color kEggShell{1.0f, 0.96f, 0.88f, 1.0f};
const Color kEggWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kYolk{1.0f, 0.75f, 0.1f, 1.0f};
const Color kRawPasta{1.0f, 0.86f, 0.45f, 1.0f};
const Color kBoiledPasta{1.0f, 0.93f, 0.66f, 1.0f};
const Color kPastaBand{0.95f, 0.35f, 0.3f, 1.0f};

// A food to cook with: eaten by the family, tagged with its kind, and a pile member, so the
// pan can hold it and its basket or box takes it back when it is used up.
Interactable* Cookable(Interactable* it, RecipeIngredients kind) {
    // Nothing here checks for components that are already there, so call this once per item.
    // MakeSpaghetti relies on the InteractableEdible being added here.
    platform::GameObject* go = it->gameObject();
    go->AddComponent<InteractableEdible>();
    go->AddComponent<InteractableDisposable>();
    go->AddComponent<InteractableIngredient>()->IngredientType = kind;
    go->AddComponent<InteractableCluster>();
    return it;
}

// Gives the draggable part only, with the cooking type. The caller still has to add a look and
// call Cookable, or the item has no ingredient kind. The size is for the pose in which the food is
// kept: a standing slice is thin along z, a lying one along y.
Interactable* MakeSlice(RoomParts& room, std::string name, const Vector3& position, const Vector3& size) {
    return MakeDraggable(room, {.name = std::move(name), .type = InteractableType::COOKING_INGREDIENT, .mass = 0.2f, .size = size},
                         position);
}

// A round outline of `points` points, `radius` across, with a wavy edge of `waves` bumps.
std::vector<Vector2> Wavy(float rx, float ry, int points, int waves, float wave) {
    std::vector<Vector2> outline;
    outline.reserve(static_cast<std::size_t>(points));
    // Stops one step before the full turn, so the first point is not repeated at the end. The
    // radii rx and ry are half-widths, scaled by 1 plus or minus `wave`: the lettuce, with 0.14
    // and 0.08, swings between about 0.129 and 0.151 along x. Use several points per bump (40 for
    // 9 there), or the waves turn into jagged corners.
    for (int i = 0; i < points; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        const float r = 1.0f + wave * std::sin(a * static_cast<float>(waves));
        outline.emplace_back(rx * r * std::cos(a), ry * r * std::sin(a));
    }
    return outline;
}

// The looks, each lying flat (in the x-z plane) around `parent`'s origin, about 0.24 across.
// `euler` turns the whole look (kFacing stands it up).
platform::GameObject* TomatoLook(platform::Transform* parent, std::string name, const Vector3& at, const Vector3& euler) {
    platform::GameObject* look = Group(parent, std::move(name), at, euler);
    platform::Transform* t = look->transform();
    Shape(t, "Skin", ProceduralMesh::Cylinder(0.125f, 0.035f, 28), Paint(kTomatoRed), Vector3(0.0f));
    // Slightly thicker than the skin, so the flesh covers it on both faces and leaves a red rim
    // 0.025 wide. With equal thickness the faces would coincide and flicker.
    Shape(t, "Flesh", ProceduralMesh::Cylinder(0.1f, 0.037f, 28), Paint(kTomatoFlesh), Vector3(0.0f));
    for (int i = 0; i < 6; ++i) {
        // 1.047 radians is a sixth of a turn, which spaces the six seeds evenly. They stand out of
        // the upper face only; the underside is plain.
        const float a = 1.047f * static_cast<float>(i);
        Shape(t, "Seed" + std::to_string(i), ProceduralMesh::Sphere(0.014f, 8, 6), Paint(kSeed),
              Vector3(0.055f * std::cos(a), 0.018f, 0.055f * std::sin(a)));
    }
    return look;
}

platform::GameObject* OnionLook(platform::Transform* parent, std::string name, const Vector3& at, const Vector3& euler) {
    platform::GameObject* look = Group(parent, std::move(name), at, euler);
    platform::Transform* t = look->transform();
    Shape(t, "Flesh", ProceduralMesh::Cylinder(0.115f, 0.03f, 28), Paint(kOnionFlesh), Vector3(0.0f));
    // Rings of radius 0.11, 0.075 and 0.04, raised by 0.012 so that they show on the upper face.
    // The outermost one also covers the rim of the flesh.
    for (int i = 0; i < 3; ++i)
        Shape(t, "Ring" + std::to_string(i), ProceduralMesh::Torus(0.11f - 0.035f * static_cast<float>(i), 0.011f, 28, 6),
              Paint(kOnionSkin), Vector3(0.0f, 0.012f, 0.0f));
    return look;
}

platform::GameObject* LettuceLook(platform::Transform* parent, std::string name, const Vector3& at, const Vector3& euler) {
    platform::GameObject* look = Group(parent, std::move(name), at, euler);
    platform::Transform* t = look->transform();
    // The extrusion lies in x-y; a quarter turn lays it in x-z like the other looks.
    Shape(t, "Leaf", ProceduralMesh::Extrude(Wavy(0.14f, 0.11f, 40, 9, 0.08f), 0.02f), Paint(kLettuce), Vector3(0.0f),
          Vector3(90.0f, 0.0f, 0.0f));
    // Half its length is 0.1, less than the leaf's narrowest half-width of about 0.129 along x, so
    // the vein ends inside the wavy edge.
    Block(t, "Vein", Vector3(0.2f, 0.024f, 0.02f), Paint(kLettuceVein), Vector3(0.0f, 0.002f, 0.0f), 0.008f);
    return look;
}

platform::GameObject* BreadLook(platform::Transform* parent, std::string name, const Vector3& at, const Vector3& euler) {
    platform::GameObject* look = Group(parent, std::move(name), at, euler);
    platform::Transform* t = look->transform();
    Block(t, "Crust", Vector3(0.24f, 0.04f, 0.22f), Paint(kCrust), Vector3(0.0f), 0.02f);
    // As with the tomato, the inner part is 0.002 thicker than the crust around it. The same step
    // in the two round pieces lets the crumb hide the seam between the square and the rounded top.
    Block(t, "Crumb", Vector3(0.2f, 0.042f, 0.18f), Paint(kCrumb), Vector3(0.0f), 0.018f);
    // The rounded top of a loaf's slice.
    Shape(t, "Top", ProceduralMesh::Cylinder(0.12f, 0.04f, 24), Paint(kCrust), Vector3(0.0f, 0.0f, 0.09f));
    Shape(t, "TopCrumb", ProceduralMesh::Cylinder(0.1f, 0.042f, 24), Paint(kCrumb), Vector3(0.0f, 0.0f, 0.08f));
    return look;
}

platform::GameObject* MushroomLook(platform::Transform* parent, std::string name, const Vector3& at, const Vector3& euler) {
    platform::GameObject* look = Group(parent, std::move(name), at, euler);
    platform::Transform* t = look->transform();
    // A cut mushroom: the cap's dome above the stem, brown edge round pale flesh. Outlines in
    // x-y, laid into x-z with a quarter turn (the cap towards +z, away from the child when lying).
    std::vector<Vector2> cap;
    // Seventeen points over half a turn, both ends included: from (0.13, 0) over the top at (0,
    // 0.1) to (-0.13, 0). Closing the outline gives the cap its flat underside.
    for (int i = 0; i <= 16; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 16.0f;
        cap.emplace_back(0.13f * std::cos(a), 0.1f * std::sin(a));
    }
    const Vector3 layDown{-90.0f, 0.0f, 0.0f};
    Shape(t, "Cap", ProceduralMesh::Extrude(cap, 0.03f), Paint(kMushroomCap), Vector3(0.0f, 0.0f, -0.01f), layDown);
    std::vector<Vector2> capFlesh;
    // Shrinks the outline towards the middle of the flat edge, which by itself would leave no
    // brown there. Placing the flesh 0.005 further along z than the cap uncovers a thin strip of
    // it.
    for (const Vector2& p : cap) capFlesh.push_back(p * 0.82f);
    Shape(t, "CapFlesh", ProceduralMesh::Extrude(capFlesh, 0.032f), Paint(kMushroomFlesh), Vector3(0.0f, 0.0f, -0.005f), layDown);
    // The stem reaches up to z -0.005, where the flesh begins, and has the flesh's thickness and
    // colour, so the two read as one pale cut.
    Block(t, "Stem", Vector3(0.07f, 0.032f, 0.1f), Paint(kMushroomFlesh), Vector3(0.0f, 0.0f, -0.055f), 0.015f);
    return look;
}

platform::GameObject* TofuLook(platform::Transform* parent, std::string name, const Vector3& at, const Vector3& euler) {
    platform::GameObject* look = Group(parent, std::move(name), at, euler);
    Block(look->transform(), "Tofu", Vector3(0.22f, 0.05f, 0.16f), Paint(kTofu), Vector3(0.0f), 0.012f);
    return look;
}

// Takes no turn, unlike the other looks, because a fried egg is only ever shown lying.
platform::GameObject* FriedEggLook(platform::Transform* parent, std::string name, const Vector3& at) {
    platform::GameObject* look = Group(parent, std::move(name), at);
    platform::Transform* t = look->transform();
    // The white spreads unevenly: one disc and two smaller ones at its edge.
    Shape(t, "White", ProceduralMesh::Cylinder(0.11f, 0.016f, 28), Paint(kEggWhite), Vector3(0.0f));
    // A shade thinner than the main disc, so the overlapping white faces do not share a plane.
    Shape(t, "WhiteEdge0", ProceduralMesh::Cylinder(0.065f, 0.015f, 20), Paint(kEggWhite), Vector3(0.07f, 0.0f, 0.04f));
    Shape(t, "WhiteEdge1", ProceduralMesh::Cylinder(0.06f, 0.015f, 20), Paint(kEggWhite), Vector3(-0.06f, 0.0f, -0.05f));
    platform::GameObject* yolk = Shape(t, "Yolk", ProceduralMesh::Sphere(0.045f, 16, 10), Paint(kYolk), Vector3(0.01f, 0.012f, 0.0f));
    // Flattens the ball to about 0.025 high on each side of its centre, a low dome on the white.
    yolk->transform()->SetLocalScale(Vector3(1.0f, 0.55f, 1.0f));
    return look;
}

}  // namespace

Interactable* MakeTomatoSlice(RoomParts& room, std::string name, const Vector3& position) {
    Interactable* it = MakeSlice(room, std::move(name), position, Vector3(0.26f, 0.26f, 0.06f));
    TomatoLook(ViewOf(it), "Slice", Vector3(0.0f), kFacing);
    return Cookable(it, RecipeIngredients::TOMATO);
}

Interactable* MakeOnionSlice(RoomParts& room, std::string name, const Vector3& position) {
    Interactable* it = MakeSlice(room, std::move(name), position, Vector3(0.24f, 0.24f, 0.06f));
    OnionLook(ViewOf(it), "Slice", Vector3(0.0f), kFacing);
    return Cookable(it, RecipeIngredients::ONION);
}

Interactable* MakeLettuceLeaf(RoomParts& room, std::string name, const Vector3& position) {
    // The waves can take the leaf to 0.14 * 1.08, about 0.15, on each side and 0.11 * 1.08, about
    // 0.12, above and below: hence 0.3 by 0.24.
    Interactable* it = MakeSlice(room, std::move(name), position, Vector3(0.3f, 0.24f, 0.06f));
    LettuceLook(ViewOf(it), "Leaf", Vector3(0.0f), kFacing);
    return Cookable(it, RecipeIngredients::LETTUCE);
}

Interactable* MakeBreadSlice(RoomParts& room, std::string name, const Vector3& position) {
    Interactable* it = MakeSlice(room, std::move(name), position, Vector3(0.26f, 0.05f, 0.3f));
    // The rounded top makes the look reach 0.21 towards +z but only 0.11 towards -z. The shift of
    // -0.03 brings it closer to the middle of the body.
    BreadLook(ViewOf(it), "Slice", Vector3(0.0f, 0.0f, -0.03f), Vector3(0.0f));
    return Cookable(it, RecipeIngredients::BREAD);
}

Interactable* MakeMushroomSlice(RoomParts& room, std::string name, const Vector3& position) {
    // The height of 0.2 covers the whole cut, from the stem's foot at -0.105 to the top of the cap
    // at 0.09.
    Interactable* it = MakeSlice(room, std::move(name), position, Vector3(0.26f, 0.2f, 0.06f));
    MushroomLook(ViewOf(it), "Slice", Vector3(0.0f, 0.0f, 0.0f), kFacing);
    return Cookable(it, RecipeIngredients::MUSHROOM);
}

Interactable* MakeTofuSlice(RoomParts& room, std::string name, const Vector3& position) {
    Interactable* it = MakeSlice(room, std::move(name), position, Vector3(0.22f, 0.16f, 0.06f));
    TofuLook(ViewOf(it), "Slice", Vector3(0.0f), kFacing);
    return Cookable(it, RecipeIngredients::TOFU);
}

Interactable* MakeEgg(RoomParts& room, std::string name, const Vector3& position) {
    Interactable* it = MakeSlice(room, std::move(name), position, Vector3(0.18f, 0.22f, 0.18f));
    platform::Transform* v = ViewOf(it);
    platform::GameObject* raw = Group(v, "RawEgg", Vector3(0.0f));
    platform::GameObject* shell = Shape(raw->transform(), "Shell", ProceduralMesh::Sphere(0.09f, 20, 14), Paint(kEggShell), Vector3(0.0f));
    // Stretches the ball to 0.1125 above and below its centre, close to half of the declared 0.22
    // height.
    shell->transform()->SetLocalScale(Vector3(1.0f, 1.25f, 1.0f));
    // Fried, it lies flat at the bottom of where the egg stood.
    platform::GameObject* fried = FriedEggLook(v, "FriedEgg", Vector3(0.0f, -0.1f, 0.0f));
    // Both views are built up front and no choice between them is made here. EggIngredient needs
    // both pointers, so a new view has to be assigned here as well.
    auto* egg = it->gameObject()->AddComponent<EggIngredient>();
    egg->rawEggView = raw;
    egg->friedEggView = fried;
    return Cookable(it, RecipeIngredients::EGG);
}

Interactable* MakeSpaghetti(RoomParts& room, std::string name, const Vector3& position) {
    Interactable* it = MakeSlice(room, std::move(name), position, Vector3(0.44f, 0.08f, 0.12f));
    platform::Transform* v = ViewOf(it);
    // Raw: a bunch of sticks along x with a paper band round the middle.
    platform::GameObject* raw = Group(v, "RawPasta", Vector3(0.0f));
    // Stick 0 lies in the centre and the other eight around it at 0.022, with 0.698 radians, or 40
    // degrees, between neighbours. The bunch is then 0.03 in radius, which the 0.036 band
    // encloses.
    for (int i = 0; i < 9; ++i) {
        const float a = 0.698f * static_cast<float>(i);
        const float r = i == 0 ? 0.0f : 0.022f;
        Shape(raw->transform(), "Stick" + std::to_string(i), ProceduralMesh::Cylinder(0.008f, 0.42f, 6), Paint(kRawPasta),
              Vector3(0.0f, r * std::cos(a), r * std::sin(a)), Vector3(0.0f, 0.0f, 90.0f));
    }
    Shape(raw->transform(), "Band", ProceduralMesh::Cylinder(0.036f, 0.06f, 16), Paint(kPastaBand), Vector3(0.0f),
          Vector3(0.0f, 0.0f, 90.0f));
    // Boiled: a soft nest of loops.
    platform::GameObject* boiled = Group(v, "BoiledPasta", Vector3(0.0f, -0.02f, 0.0f));
    // Each loop gets its own offset, and the code below also makes each one smaller, from 0.085
    // down to 0.049, and tilts and turns it further, so they tangle instead of stacking as neat
    // rings.
    const Vector3 loops[] = {{0.0f, 0.0f, 0.0f}, {0.04f, 0.015f, 0.02f}, {-0.035f, 0.02f, -0.02f}, {0.01f, 0.035f, -0.03f}};
    for (int i = 0; i < 4; ++i)
        Shape(boiled->transform(), "Loop" + std::to_string(i),
              ProceduralMesh::Torus(0.085f - 0.012f * static_cast<float>(i), 0.014f, 24, 6), Paint(kBoiledPasta), loops[i],
              Vector3(6.0f * static_cast<float>(i), 30.0f * static_cast<float>(i), 0.0f));

    platform::GameObject* go = it->gameObject();
    // Must come before the GetComponent call below, which fetches the InteractableEdible that
    // Cookable adds.
    Cookable(it, RecipeIngredients::PASTA);
    auto* pose = go->AddComponent<ChangeTransformOnDrag>();
    pose->RotationOnEndDrag = Vector3(90.0f, 0.0f, 0.0f);
    auto* spaghetti = go->AddComponent<SpaghettiIngredient>();
    // SpaghettiIngredient gets the very pose component configured above, so both work on the same
    // RotationOnEndDrag value.
    spaghetti->changeTransformOnDrag = pose;
    spaghetti->interactableEdible = go->GetComponent<InteractableEdible>();
    spaghetti->rawPastaView = raw;
    spaghetti->boiledPastaView = boiled;
    return it;
}

Interactable* MakeOrange(RoomParts& room, std::string name, const Vector3& position) {
    // Whole fruit does not go through MakeSlice because its type is FRUIT, not COOKING_INGREDIENT.
    // The body is a sphere, and its size of 0.24 is twice the radius of the visible fruit.
    Interactable* it = MakeDraggable(
        room, {.name = std::move(name), .type = InteractableType::FRUIT, .mass = 0.2f, .shape = BodyShape::Sphere, .size = Vector3(0.24f)},
        position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Fruit", ProceduralMesh::Sphere(0.12f, 24, 16), Paint(Color(1.0f, 0.6f, 0.1f, 1.0f)), Vector3(0.0f));
    Shape(v, "Leaf", ProceduralMesh::Sphere(0.03f, 10, 6), Paint(Color(0.35f, 0.75f, 0.3f, 1.0f)), Vector3(0.03f, 0.12f, 0.0f));
    return Cookable(it, RecipeIngredients::ORANGE);
}

Interactable* MakeStrawberry(RoomParts& room, std::string name, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {.name = std::move(name), .type = InteractableType::FRUIT, .mass = 0.2f, .size = Vector3(0.16f, 0.2f, 0.16f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    // Half a turn points the cone's tip down. Its flat base then faces up at y 0.1, and the ball
    // added next, with the same 0.08 radius, rounds it off.
    Shape(v, "Fruit", ProceduralMesh::Cone(0.08f, 0.18f, 20), Paint(Color(0.95f, 0.15f, 0.25f, 1.0f)), Vector3(0.0f, 0.01f, 0.0f),
          Vector3(180.0f, 0.0f, 0.0f));
    Shape(v, "Top", ProceduralMesh::Sphere(0.08f, 20, 10), Paint(Color(0.95f, 0.15f, 0.25f, 1.0f)), Vector3(0.0f, 0.06f, 0.0f));
    Shape(v, "Leaves", ProceduralMesh::Cylinder(0.06f, 0.015f, 8), Paint(Color(0.3f, 0.75f, 0.3f, 1.0f)), Vector3(0.0f, 0.12f, 0.0f));
    return Cookable(it, RecipeIngredients::STRAWBERRY);
}

// Returns only a view hung on `parent`: no body, no Interactable and no ingredient tag. The looks
// lie flat, and an egg comes out fried. The name can be moved in every case because only one of
// them runs.
platform::GameObject* SliceLook(platform::Transform* parent, RecipeIngredients kind, std::string name, const Vector3& position) {
    const Vector3 flat{0.0f};
    switch (kind) {
        case RecipeIngredients::TOMATO: return TomatoLook(parent, std::move(name), position, flat);
        case RecipeIngredients::ONION: return OnionLook(parent, std::move(name), position, flat);
        case RecipeIngredients::LETTUCE: return LettuceLook(parent, std::move(name), position, flat);
        case RecipeIngredients::BREAD: return BreadLook(parent, std::move(name), position, flat);
        case RecipeIngredients::EGG: return FriedEggLook(parent, std::move(name), position);
        case RecipeIngredients::MUSHROOM: return MushroomLook(parent, std::move(name), position, flat);
        case RecipeIngredients::TOFU: return TofuLook(parent, std::move(name), position, flat);
        // Kinds without a slice look, such as PASTA, ORANGE and STRAWBERRY, give null and leave
        // `parent` unchanged, so the caller must check the result before using it.
        default: return nullptr;
    }
}

}  // namespace content
