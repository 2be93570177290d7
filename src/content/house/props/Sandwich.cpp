#include "content/house/props/Sandwich.h"

#include <vector>

#include "content/house/props/Ingredients.h"
#include "content/house/props/PropKit.h"
#include "interaction/DragAndDropFromCluster.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableContainer.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableEdible.h"
#include "interaction/ReceiverCluster.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/SandwichCluster.h"
#include "rooms/SandwichPool.h"
#include "rooms/SandwichReceiver.h"
#include "rooms/SandwichRecipe.h"

namespace content {

namespace {

// The sandwich's body: a slice's size, as high as two layers. The layers' group sits so that
// the bottom layer rests on the body's underside, loose or on a plate.
const Vector3 kSandwichSize{0.26f, 0.16f, 0.24f};
constexpr float kLayersLift = 0.06f;

// What a plate holds lies in this group of the plate's look; a thing put at the holder's
// usual place, 0.2 up, then rests on the plate.
constexpr float kContentDrop = -0.095f;
// The box an ingredient, a fruit or the pot is carried over to reach the plate: tall, since a
// carried thing rides well above what it is seen over, and more so near the open front.
const Vector3 kPlateReceiverSize{0.5f, 1.2f, 0.5f};
// The touch area that pulls the content off covers a tall sandwich too.
const Vector2 kContentTouchSize{0.55f, 0.65f};

std::vector<platform::Transform*> Layers(platform::Transform* parent, RecipeIngredients kind, const char* name, int count) {
    std::vector<platform::Transform*> layers;
    for (int i = 0; i < count; ++i) {
        platform::GameObject* slice = SliceLook(parent, kind, std::string(name) + std::to_string(i), Vector3(0.0f));
        if (slice) layers.push_back(slice->transform());
    }
    return layers;
}

SandwichRecipe* MakeSandwich(RoomParts& pool, std::string name, const SandwichPoolDesign& design) {
    Interactable* it = MakeDraggable(
        pool, {.name = std::move(name), .type = InteractableType::SANDWICH, .mass = 0.25f, .size = kSandwichSize}, Vector3(0.0f));
    platform::GameObject* go = it->gameObject();
    go->AddComponent<InteractableEdible>();
    go->AddComponent<InteractableDisposable>();
    go->AddComponent<InteractableCluster>();
    auto* recipe = go->AddComponent<SandwichRecipe>();

    platform::Transform* layers = Group(ViewOf(it), "Layers", Vector3(0.0f, kLayersLift, 0.0f))->transform();
    const int n = design.slicesPerKind;
    recipe->BreadSlices = Layers(layers, RecipeIngredients::BREAD, "Bread", design.breadSlices);
    recipe->TomatoSlices = Layers(layers, RecipeIngredients::TOMATO, "Tomato", n);
    recipe->LettuceSlices = Layers(layers, RecipeIngredients::LETTUCE, "Lettuce", n);
    recipe->OnionSlices = Layers(layers, RecipeIngredients::ONION, "Onion", n);
    recipe->MushroomSlices = Layers(layers, RecipeIngredients::MUSHROOM, "Mushroom", n);
    recipe->FriedEggs = Layers(layers, RecipeIngredients::EGG, "FriedEgg", n);
    recipe->TofuSlices = Layers(layers, RecipeIngredients::TOFU, "Tofu", n);
    return recipe;
}

}  // namespace

SandwichPool* MakeSandwichPool(RoomParts& room, const SandwichPoolDesign& design, const Vector3& position) {
    platform::GameObject* go = Group(room.interactables, design.name, position);
    auto* pool = go->AddComponent<SandwichPool>();
    // Pooled sandwiches are not listed with the room's things: they are out of play until a
    // plate takes one.
    RoomParts parts{.number = room.number, .root = room.root, .view = room.view, .solids = room.solids,
                    .interactables = go->transform(), .layout = nullptr};
    for (int i = 0; i < design.sandwiches; ++i) {
        SandwichRecipe* sandwich = MakeSandwich(parts, "Sandwich" + std::to_string(i), design);
        sandwich->SandwichPool = pool;
        pool->Sandwiches.push_back(sandwich);
    }
    return pool;
}

SandwichReceiver* MakePlateTakeFood(Interactable* plate, SandwichPool* sandwiches, CookedDishPool* dishes) {
    platform::GameObject* go = plate->gameObject();
    if (!plate->interactableContainer) go->AddComponent<InteractableContainer>();
    platform::Transform* root = go->transform();

    platform::Transform* content = Group(ViewOf(plate), "Content", Vector3(0.0f, kContentDrop, 0.0f))->transform();
    platform::GameObject* holderObject = Group(root, "PlateHolder", Vector3(0.0f));
    auto* holder = holderObject->AddComponent<ReceiverCluster>();
    holder->ClusterGroup = content;
    holder->MaxClusterMembers = 1;
    holder->FirstMemberLocalPosition = SandwichReceiver::kOnPlate;

    // Beside the plate's own touch area, one that pulls its content off; the content's owner
    // switches between them.
    platform::GameObject* dishTouch = plate->TouchCollider->gameObject();
    platform::GameObject* contentTouch =
        Group(root, "ContentTouch", dishTouch->transform()->localPosition() + Vector3(0.0f, kContentTouchSize.y * 0.3f, 0.0f));
    contentTouch->AddComponent<platform::BoxTouchArea>()->size = kContentTouchSize;
    contentTouch->AddComponent<DragAndDropFromCluster>()->Cluster = holder;
    auto* owner = holderObject->AddComponent<SandwichCluster>();
    owner->Interactable = plate;
    owner->TouchDetectorDish = dishTouch;
    owner->TouchDetectorCluster = contentTouch;

    platform::GameObject* box = Group(root, "PlateReceiver", Vector3(0.0f, kPlateReceiverSize.y * 0.5f, 0.0f));
    box->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    auto* trigger = box->AddComponent<platform::BoxCollider>();
    trigger->SetSize(kPlateReceiverSize);
    trigger->SetIsTrigger(true);
    auto* receiver = box->AddComponent<SandwichReceiver>();
    receiver->Interactable = plate;
    receiver->SandwichPool = sandwiches;
    receiver->cookedDishPool = dishes;
    receiver->SandwichCluster = holder;
    return receiver;
}

void LetLieOnPlates(Interactable* food) {
    platform::GameObject* go = food->gameObject();
    if (go->GetComponent<InteractableCluster>()) return;
    go->AddComponent<InteractableCluster>();
    go->AddComponent<GrowBackWhenUsedUp>();
}

}  // namespace content
