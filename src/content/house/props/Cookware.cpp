/*
 * Builds the kitchen's cooking props and wires up the parts that cooking works with. MakeStewLook
 * makes the stew's views and the CookedDish that points at them; the pot and the plated portion
 * both use it. The pot is finished in two steps: MakeCookingPot builds its look, stew and steam,
 * and MakeThePotCook later finds the last two by name and joins them to a receiver. The pan is
 * wired in one go, with a receiver, a holder for one food and a second touch area.
 */
#include "content/house/props/Cookware.h"

#include "content/house/props/PropKit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableContainer.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableEdible.h"
#include "interaction/InteractableServing.h"
#include "interaction/Pot.h"
#include "interaction/DragAndDropFromCluster.h"
#include "interaction/ReceiverCluster.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/CookedDish.h"
#include "rooms/PanCluster.h"
#include "rooms/PanReceiver.h"
#include "rooms/PotReceiver.h"

namespace content {

namespace {

const Color kPotRed{0.95f, 0.4f, 0.35f, 1.0f};
const Color kPotInside{0.45f, 0.2f, 0.18f, 1.0f};
const Color kHandle{0.3f, 0.3f, 0.35f, 1.0f};
const Color kPanBlack{0.25f, 0.25f, 0.3f, 1.0f};
const Color kPanInside{0.4f, 0.4f, 0.46f, 1.0f};
const Color kCream{1.0f, 0.9f, 0.66f, 1.0f};
const Color kRedStew{0.92f, 0.28f, 0.18f, 1.0f};
const Color kGreenStew{0.5f, 0.8f, 0.3f, 1.0f};
const Color kPasta{1.0f, 0.92f, 0.6f, 1.0f};

// The stew stands in the pot from just below its rim and rises above it as servings are added.
constexpr float kPotStewBase = 0.0f;
// The look has this height at full scale. Scaled to a third it tops out at about 0.067, still
// clear of the dark disc inside the pot, whose top is at 0.033.
constexpr float kPotStewHeight = 0.2f;

}  // namespace

platform::ParticleSystem* MakeSteam(platform::Transform* parent, const Vector3& at) {
    platform::GameObject* go = Group(parent, "Steam", at);
    auto* steam = go->AddComponent<platform::ParticleSystem>();
    // About 9 x 1.4 = 12.6 puffs are alive at once, so the cap of 24 is not reached. If rate times
    // lifetime went past 24, the cap would start to hold puffs back.
    steam->maxParticles = 24;
    steam->playOnAwake = false;
    steam->looping = true;
    steam->startColor = Color(1.0f, 1.0f, 1.0f, 0.7f);
    steam->colorAtEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
    steam->startLifetime = 1.4f;
    steam->startSpeed = 0.45f;
    steam->startSize = 0.1f;
    steam->sizeAtEnd = 2.6f;
    steam->emissionRate = 9.0f;
    steam->shape = platform::EmitShape::Cone;
    steam->shapeRadius = 0.1f;
    steam->coneAngle = 15.0f;
    return steam;
}

// The three stew bodies are one mesh in one place, so they are alternatives, and their surfaces
// coincide if two show together; nothing is hidden here. Each is lifted by half its height so that
// its foot is at the content's origin: with height 0.2 it spans 0 to 0.2, and a Y scale of 0.5 on
// the content shrinks that to 0 to 0.1 without moving the foot.
CookedDish* MakeStewLook(platform::Transform* parent, const std::string& name, const Vector3& at, float radius, float height,
                         platform::GameObject* host) {
    platform::GameObject* stew = Group(parent, name, at);
    platform::GameObject* content = Group(stew->transform(), name + "Content", Vector3(0.0f));
    platform::Transform* c = content->transform();
    const MeshPtr body = ProceduralMesh::Cylinder(radius, height, 28);
    const Vector3 middle(0.0f, height * 0.5f, 0.0f);
    // The pot passes no host, so its dish sits on the Stew object, where MakeThePotCook looks for
    // it. The plated stew passes its own root instead.
    auto* dish = (host ? host : stew)->AddComponent<CookedDish>();
    dish->cookedDishContent = c;
    dish->creamContent = Shape(c, "Cream", body, Paint(kCream), middle);
    dish->redContent = Shape(c, "Red", body, Paint(kRedStew), middle);
    dish->greenContent = Shape(c, "Green", body, Paint(kGreenStew), middle);
    // The loops lie at the top of the bodies but under the same content transform, so they sink
    // and rise with the surface when the content is scaled.
    platform::GameObject* pasta = Group(c, "Pasta", Vector3(0.0f, height, 0.0f));
    const Vector3 loops[] = {{0.0f, 0.0f, 0.0f}, {radius * 0.35f, 0.01f, 0.0f}, {-radius * 0.3f, 0.012f, radius * 0.25f}};
    for (int i = 0; i < 3; ++i)
        Shape(pasta->transform(), "Loop" + std::to_string(i), ProceduralMesh::Torus(radius * 0.45f, radius * 0.08f, 20, 6), Paint(kPasta),
              loops[i], Vector3(8.0f * static_cast<float>(i), 40.0f * static_cast<float>(i), 0.0f));
    dish->pastaContent = pasta;
    return dish;
}

Interactable* MakeCookingPot(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "CookingPot", .type = InteractableType::COOKINGPOT, .mass = 0.8f, .size = Vector3(0.42f, 0.26f, 0.42f)},
        position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr red = Paint(kPotRed);
    // An open pot: the inside shows dark until the stew rises in it.
    Shape(v, "PotBody", ProceduralMesh::Cylinder(0.19f, 0.16f, 24), red, Vector3(0.0f, -0.05f, 0.0f));
    // The body's top is at -0.05 + 0.08 = 0.03 and this disc spans 0.029 to 0.033, so it just
    // covers the red. With both tops at one height the two colours would flicker.
    Shape(v, "PotInside", ProceduralMesh::Cylinder(0.165f, 0.004f, 24), Paint(kPotInside), Vector3(0.0f, 0.031f, 0.0f));
    Shape(v, "PotRim", ProceduralMesh::Torus(0.18f, 0.022f, 24, 8), red, Vector3(0.0f, 0.03f, 0.0f));
    for (float side : {-1.0f, 1.0f})
        Shape(v, side < 0 ? "HandleLeft" : "HandleRight", ProceduralMesh::Capsule(0.025f, 0.1f, 8, 4), Paint(kHandle),
              Vector3(side * 0.22f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    // MakeThePotCook reaches this by the path View/Stew, and the steam by the name Steam under the
    // root, so a new name or parent has to be changed there too. The radius of 0.16 stays within
    // the dark disc's 0.165.
    MakeStewLook(v, "Stew", Vector3(0.0f, kPotStewBase, 0.0f), 0.16f, kPotStewHeight);
    MakeSteam(it->transform(), Vector3(0.0f, 0.25f, 0.0f));
    return it;
}

// Has to run after the pot has been given its Pot component, which MakeCookingPot does not add.
// The checks come before the first change, so a null return leaves the pot as it was. Call it once
// for a pot, as each successful call adds another receiver box.
PotReceiver* MakeThePotCook(Interactable* pot) {
    if (!pot) return nullptr;
    platform::Transform* root = pot->transform();
    platform::Transform* stew = root->Find("View/Stew");
    CookedDish* dish = stew ? stew->gameObject()->GetComponent<CookedDish>() : nullptr;
    auto* vessel = pot->gameObject()->GetComponent<Pot>();
    if (!dish || !vessel) return nullptr;
    dish->interactableServing = pot->gameObject()->GetComponent<InteractableServing>();
    vessel->cookedDishInstance = dish;

    platform::GameObject* box = ReceiverBox(root, "PotReceiver", Vector3(0.0f, 0.2f, 0.0f), Vector3(0.5f, 0.5f, 0.5f));
    auto* receiver = box->AddComponent<PotReceiver>();
    receiver->potInteractable = pot;
    receiver->CoockedDishInstance = dish;
    if (platform::Transform* steam = root->Find("Steam")) receiver->steamParticles = steam->gameObject()->GetComponent<platform::ParticleSystem>();
    return receiver;
}

Interactable* MakeBakingTray(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "BakingTray", .mass = 0.5f, .size = Vector3(0.56f, 0.06f, 0.4f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "TrayBase", Vector3(0.56f, 0.04f, 0.4f), Paint(Color(0.72f, 0.74f, 0.8f, 1.0f)), Vector3(0.0f, -0.01f, 0.0f), 0.015f);
    // Odd or even picks the side and the half of the count picks the row: 0 is at (-0.12, -0.08)
    // and 3 at (0.12, 0.08). The cookies are parts of the tray's look, not interactables of their
    // own.
    for (int i = 0; i < 4; ++i)
        Shape(v, "Cookie" + std::to_string(i), ProceduralMesh::Cylinder(0.06f, 0.025f, 16), Paint(Color(0.9f, 0.65f, 0.35f, 1.0f)),
              Vector3(i % 2 ? 0.12f : -0.12f, 0.02f, i < 2 ? -0.08f : 0.08f));
    return it;
}

Interactable* MakeFryingPan(RoomParts& room, const Vector3& position) {
    constexpr float kBodyHeight = 0.08f;
    Interactable* it = MakeDraggable(
        room, {.name = "FryingPan", .type = InteractableType::COOKINGPAN, .mass = 0.6f, .size = Vector3(0.42f, kBodyHeight, 0.42f)},
        position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "PanBody", ProceduralMesh::Cylinder(0.2f, 0.05f, 28), Paint(kPanBlack), Vector3(0.0f, -0.015f, 0.0f));
    Shape(v, "PanInside", ProceduralMesh::Cylinder(0.175f, 0.004f, 28), Paint(kPanInside), Vector3(0.0f, 0.011f, 0.0f));
    Shape(v, "PanRim", ProceduralMesh::Torus(0.19f, 0.016f, 28, 6), Paint(kPanBlack), Vector3(0.0f, 0.012f, 0.0f));
    // The handle points towards the child, a little to the right.
    Shape(v, "PanHandle", ProceduralMesh::Capsule(0.025f, 0.24f, 8, 4), Paint(Color(0.95f, 0.5f, 0.3f, 1.0f)),
          Vector3(0.1f, 0.01f, -0.3f), Vector3(90.0f, 20.0f, 0.0f));
    it->gameObject()->AddComponent<InteractableContainer>();

    // The food lies in the pan's group, on its bottom, and is pulled out through its own touch area.
    platform::Transform* root = it->transform();
    // This comes to -0.04 + 0.03 = -0.01, and the first member's 0.05 on top of it puts the food
    // at 0.04 above the pan's middle, over the inner disc at 0.013.
    platform::GameObject* food = Group(root, "PanFood", Vector3(0.0f, -kBodyHeight * 0.5f + 0.03f, 0.0f));
    platform::GameObject* box = ReceiverBox(root, "PanReceiver", Vector3(0.0f, 0.15f, 0.0f), Vector3(0.5f, 0.45f, 0.5f));
    auto* receiver = box->AddComponent<PanReceiver>();  // first: the drag asks the box's first receiver
    auto* holder = box->AddComponent<ReceiverCluster>();
    holder->ClusterGroup = food->transform();
    holder->MaxClusterMembers = 1;
    holder->FirstMemberLocalPosition = Vector3(0.0f, 0.05f, 0.0f);
    auto* owner = box->AddComponent<PanCluster>();
    receiver->interactable = it;
    receiver->panCluster = holder;
    owner->Interactable = it;
    owner->steamParticles = MakeSteam(root, Vector3(0.0f, 0.12f, 0.0f));
    owner->TouchDetectorPan = it->TouchCollider->gameObject();

    // The food's touch area takes the local position and size of the pan's own, so the two cover
    // the same spot, and the PanCluster is given both objects. If the pan's touch collider is not
    // a box, the new area keeps its default size.
    platform::Transform* panTouch = it->TouchCollider->transform();
    platform::GameObject* foodTouch = Group(root, "PanFoodTouch", panTouch->localPosition());
    auto* area = foodTouch->AddComponent<platform::BoxTouchArea>();
    if (const auto* panArea = dynamic_cast<const platform::BoxTouchArea*>(it->TouchCollider)) area->size = panArea->size;
    foodTouch->AddComponent<DragAndDropFromCluster>()->Cluster = holder;
    owner->TouchDetectorCluster = foodTouch;
    return it;
}

Interactable* MakePlatedStew(RoomParts& room, std::string name, const Vector3& position) {
    Interactable* it = MakeDraggable(room, {.name = std::move(name), .mass = 0.2f, .size = Vector3(0.28f, 0.08f, 0.28f)}, position);
    platform::GameObject* go = it->gameObject();
    go->AddComponent<InteractableEdible>();
    // Used up, it goes back to the pool rather than growing back.
    go->AddComponent<InteractableDisposable>()->RespawnAfterDispose = false;
    go->AddComponent<InteractableCluster>();
    // Its look is the stew itself, on the dish's root so the drag and disposal find it.
    MakeStewLook(ViewOf(it), "Portion", Vector3(0.0f, -0.03f, 0.0f), 0.12f, 0.06f, go);
    return it;
}

}  // namespace content
