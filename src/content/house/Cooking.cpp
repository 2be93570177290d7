// The kitchen's cooking, added to the built house: the pot's stew and receiver, the stove that
// makes the pot and the frying pan cook, the oven that rings, the tap that runs, the dishwasher
// tray, the ingredients where a child finds them (a basket on the counter, a crate on the
// floor, the fridge and a bread board), each in a little holder that takes it back when it
// is used up, and the pool of plated stews the plates are served from.
#include <string>

#include "content/house/Furnishings.h"
#include "content/house/Furniture.h"
#include "content/house/Holders.h"
#include "content/house/House.h"
#include "content/house/props/Cookware.h"
#include "content/house/props/Ingredients.h"
#include "core/Door.h"
#include "core/RoomController.h"
#include "interaction/BackToClusterOnDispose.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/ReceiverCluster.h"
#include "interaction/ReceiverStorable.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/CookedDish.h"
#include "rooms/CookedDishPool.h"
#include "rooms/Cooker.h"
#include "rooms/CookerSteam.h"
#include "rooms/Dishwasher_OpenClose.h"
#include "rooms/KitchenTap.h"
#include "rooms/KitchenTapReceiver.h"
#include "rooms/PanCluster.h"
#include "rooms/PotReceiver.h"

namespace content {

namespace {

using platform::ProceduralMesh;

constexpr int kKitchen = 0;
// Enough plated stews for a child who serves every plate several times before anyone eats.
constexpr int kPlatedStews = 8;
constexpr float kCounter = furniture::kCounterHeight;
constexpr float kKeptZ = 2.5f;
// Inside the fridge: the top compartment's floor (the upper shelf board's top).
constexpr float kFridgeTop = 1.5f;

// In the sink's own space: the touch area in front of the tap handle, and the box over the
// basin that a thing is held in under the running water.
const Vector3 kTapTouch{-0.1f, kCounter + 0.22f, 0.14f};
const Vector3 kUnderTheTap{-0.1f, kCounter + 0.45f, -0.1f};
const Vector3 kUnderTheTapSize{0.8f, 0.9f, 0.9f};

using IngredientMaker = Interactable* (*)(RoomParts&, std::string, const Vector3&);

// One ingredient in a holder of its own: where it stands (the centre of its underside), the
// holder's look, and the door in front of it.
struct Kept {
    const char* name;
    IngredientMaker make;
    Vector3 at;
    float halfHeight;  // from its underside to its centre
    const char* holder;  // its look, shared by neighbours
    Vector3 holderAt;
    bool inFridge;
};

const Vector3 kBasket{1.7f, kCounter, kKeptZ};  // on the rubbish cupboard
const Vector3 kCrate{-3.85f, 0.0f, 1.0f};      // on the floor before the fridge

const Kept kIngredients[] = {
    {"TomatoSlice", MakeTomatoSlice, {1.45f, kCounter + 0.04f, kKeptZ}, 0.13f, "VegetableBasket", kBasket, false},
    {"LettuceLeaf", MakeLettuceLeaf, {1.95f, kCounter + 0.04f, kKeptZ}, 0.12f, "VegetableBasket", kBasket, false},
    {"OnionSlice", MakeOnionSlice, {-4.3f, 0.05f, 1.0f}, 0.12f, "VegetableCrate", kCrate, false},
    {"MushroomSlice", MakeMushroomSlice, {-3.85f, 0.05f, 1.0f}, 0.1f, "VegetableCrate", kCrate, false},
    {"Spaghetti", MakeSpaghetti, {-3.4f, 0.05f, 1.0f}, 0.04f, "VegetableCrate", kCrate, false},
    {"BreadSlice", MakeBreadSlice, {0.33f, kCounter + 0.03f, kKeptZ}, 0.025f, "BreadBoard", {0.33f, kCounter, kKeptZ}, false},
    {"Egg", MakeEgg, {-4.2f, kFridgeTop + 0.04f, 2.45f}, 0.11f, "EggBox", {-4.2f, kFridgeTop, 2.45f}, true},
    {"TofuSlice", MakeTofuSlice, {-3.7f, kFridgeTop + 0.03f, 2.45f}, 0.08f, "TofuDish", {-3.7f, kFridgeTop, 2.45f}, true},
};

const Color kWicker{0.85f, 0.65f, 0.4f, 1.0f};
const Color kCrateWood{0.8f, 0.6f, 0.38f, 1.0f};

// The holders' looks, in the kitchen's view.
void MakeHolderLook(RoomParts& room, const char* holder, const Vector3& centre) {
    if (!holder) return;
    const std::string name = holder;
    if (room.view->Find(name)) return;  // two ingredients share it
    platform::GameObject* look = Group(room.view, name, centre);
    platform::Transform* t = look->transform();
    if (name == "VegetableBasket") {
        Block(t, "BasketFloor", Vector3(0.95f, 0.04f, 0.42f), Paint(kWicker), Vector3(0.0f, 0.02f, 0.0f), 0.02f);
        Block(t, "BasketFront", Vector3(0.95f, 0.1f, 0.03f), Paint(kWicker), Vector3(0.0f, 0.06f, -0.2f), 0.015f);
        Block(t, "BasketBack", Vector3(0.95f, 0.16f, 0.03f), Paint(kWicker), Vector3(0.0f, 0.08f, 0.2f), 0.015f);
    } else if (name == "VegetableCrate") {
        Block(t, "CrateFloor", Vector3(1.4f, 0.05f, 0.45f), Paint(kCrateWood), Vector3(0.0f, 0.025f, 0.0f), 0.01f);
        for (float side : {-1.0f, 1.0f}) {
            Block(t, side < 0 ? "CrateLeft" : "CrateRight", Vector3(0.04f, 0.2f, 0.45f), Paint(kCrateWood),
                  Vector3(side * 0.68f, 0.1f, 0.0f), 0.01f);
            Block(t, side < 0 ? "CrateFront" : "CrateBack", Vector3(1.4f, 0.08f, 0.03f), Paint(kCrateWood),
                  Vector3(0.0f, 0.1f, side * 0.21f), 0.01f);
        }
    } else if (name == "BreadBoard") {
        Block(t, "Board", Vector3(0.4f, 0.03f, 0.36f), Paint(Color(0.9f, 0.7f, 0.45f, 1.0f)), Vector3(0.0f, 0.015f, 0.0f), 0.01f);
    } else if (name == "EggBox") {
        Block(t, "Carton", Vector3(0.3f, 0.04f, 0.26f), Paint(Color(0.8f, 0.78f, 0.72f, 1.0f)), Vector3(0.0f, 0.02f, 0.0f), 0.02f);
    } else if (name == "TofuDish") {
        Shape(t, "Dish", ProceduralMesh::Cylinder(0.17f, 0.03f, 24), Paint(Color(0.55f, 0.75f, 1.0f, 1.0f)), Vector3(0.0f, 0.015f, 0.0f));
    }
}

Door* DoorNamed(HouseLayout& house, const std::string& name) {
    for (Door* door : house.doors)
        if (door && door->gameObject()->name == name) return door;
    return nullptr;
}

// Each ingredient starts in its holder (a pile of one), is pulled out by a finger, and goes
// back there when it is eaten or cooked in the pot, even after a stay in the pan.
void StockIngredients(RoomParts& room, HouseLayout& house) {
    Door* fridge = DoorNamed(house, "FridgeDoor");
    for (const Kept& k : kIngredients) {
        const Vector3 centre = k.at + Vector3(0.0f, k.halfHeight, 0.0f);
        const PileDesign pile{.name = std::string(k.name) + "Place",
                              .base = k.at,
                              .memberHalfHeight = k.halfHeight,
                              .maxMembers = 1,
                              .boxCentre = centre + Vector3(0.0f, 0.1f, 0.0f),
                              .boxSize = Vector3(0.45f, 0.5f, 0.45f),
                              .touchCentre = centre + Vector3(0.0f, 0.0f, -0.2f),
                              .touchSize = Vector2(0.45f, 0.45f),
                              .door = k.inFridge ? fridge : nullptr};
        Pile holder = MakePile(room, pile);
        MakeHolderLook(room, k.holder, k.holderAt);
        Interactable* food = k.make(holder.members, k.name, PileSlot(pile, 0));
        food->gameObject()->AddComponent<BackToClusterOnDispose>()->clusterOnDispose = holder.holder;
        food->gameObject()->GetComponent<InteractableCluster>()->SetParentCluster(holder.holder);
    }
}

PanCluster* PanOf(Interactable* pan) {
    platform::Transform* box = pan ? pan->transform()->Find("PanReceiver") : nullptr;
    return box ? box->gameObject()->GetComponent<PanCluster>() : nullptr;
}

// Both halves of the hob tell the pot and the pan when they are put on or taken off.
void WireTheStove(RoomParts& room, PotReceiver* pot, PanCluster* pan) {
    for (const char* space : {"HobSpace", "PanSpace"}) {
        platform::Transform* place = room.interactables->Find(space);
        if (!place) continue;
        auto* steam = place->gameObject()->AddComponent<CookerSteam>();
        steam->potReceiver = pot;
        steam->panCluster = pan;
    }
}

// The oven's owner lives beside its space: the space is switched off while the door is shut,
// and the alarm must run on.
void WireTheOven(RoomParts& room, HouseLayout& house) {
    platform::Transform* space = room.interactables->Find("OvenSpace");
    if (!space) return;
    platform::GameObject* oven = Group(room.interactables, "Oven", space->localPosition());
    auto* cooker = oven->AddComponent<Cooker>();
    cooker->ReceiverStorable = space->gameObject()->GetComponent<ReceiverStorable>();
    cooker->OvenDoor = DoorNamed(house, "OvenDoor");
    if (platform::Transform* light = room.view->Find("Stove/OvenLight")) cooker->OvenLight = light->gameObject();
}

// The tap handle takes taps; the box under the spout fills and washes while the water runs.
void WireTheTap(RoomParts& room, RoomController* kitchen) {
    platform::Transform* sink = room.view->Find("Sink");
    if (!sink) return;
    platform::GameObject* touch = Group(sink, "KitchenTapTouch", kTapTouch);
    touch->AddComponent<platform::BoxTouchArea>()->size = Vector2(0.45f, 0.45f);
    auto* tap = touch->AddComponent<KitchenTap>();
    tap->Tap = sink->Find("TapHandle");
    if (platform::Transform* water = sink->Find("Water")) tap->Water = water->gameObject();
    tap->RoomController = kitchen;

    platform::GameObject* box = ReceiverBox(sink, "KitchenTapReceiver", kUnderTheTap, kUnderTheTapSize);
    box->AddComponent<KitchenTapReceiver>()->KitchenTap = tap;
    tap->KitchenReceiver = box->GetComponent<platform::BoxCollider>();
}

void WireTheDishwasher(RoomParts& room, HouseLayout& house) {
    Door* door = DoorNamed(house, "DishwasherDoor");
    platform::Transform* tray = room.view->Find("Dishwasher/DishwasherTray");
    if (!door || !tray) return;
    door->gameObject()->AddComponent<Dishwasher_OpenClose>()->DishwasherTray = tray;
}

// The plated stews wait, switched off, under their pool; they are not things lying in the
// room, so the house does not list them among its draggables.
void MakeTheDishPool(RoomParts& room) {
    platform::GameObject* poolObject = Group(room.interactables, "CookedDishPool", Vector3(0.0f, kCounter, 0.0f));
    auto* pool = poolObject->AddComponent<CookedDishPool>();
    RoomParts parts = room;
    parts.interactables = poolObject->transform();
    parts.layout = nullptr;
    for (int i = 0; i < kPlatedStews; ++i) {
        Interactable* made = MakePlatedStew(parts, "PlatedStew" + std::to_string(i), Vector3(0.0f));
        auto* dish = made->gameObject()->GetComponent<CookedDish>();
        dish->cookedDishPool = pool;
        pool->cookedDishes.push_back(dish);
    }
}

}  // namespace

void PlaceCooking(HouseLayout& house) {
    RoomParts kitchen = PartsOfRoom(house, kKitchen);
    PotReceiver* pot = MakeThePotCook(ThingNamed(kitchen, "CookingPot"));
    WireTheStove(kitchen, pot, PanOf(ThingNamed(kitchen, "FryingPan")));
    WireTheOven(kitchen, house);
    WireTheTap(kitchen, house.rooms.size() > kKitchen ? house.rooms[kKitchen] : nullptr);
    WireTheDishwasher(kitchen, house);
    StockIngredients(kitchen, house);
    MakeTheDishPool(kitchen);
}

}  // namespace content
