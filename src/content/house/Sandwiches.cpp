// The kitchen's plates, sandwiches and toaster, added to the built house: every plate (the
// blue one on the table and the three in the cupboard's stack) takes stew, sandwich layers,
// fruit and cake; the sandwich pool sits out of sight under the table; the toaster stands on
// the counter above the dishwasher.
#include <string>

#include "content/house/Furnishings.h"
#include "content/house/Furniture.h"
#include "content/house/House.h"
#include "content/house/props/Sandwich.h"
#include "content/house/props/Toaster.h"
#include "core/RoomController.h"
#include "interaction/Interactable.h"
#include "interaction/ReceiverCluster.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/CookedDishPool.h"

namespace content {

namespace {

using furniture::kCounterHeight;

constexpr int kKitchen = 0;
const Vector3 kToaster{-0.6f, kCounterHeight, 2.5f};
// Under the table, where a sandwich that ever came home by a respawn would be found.
const Vector3 kSandwichPool{1.6f, 0.0f, -0.4f};

const char* const kPlates[] = {"BluePlate", "PinkPlate", "GreenPlate", "YellowPlate"};

bool InKitchen(const HouseLayout& house, const Interactable& thing) {
    return thing.GetComponentInParent<RoomController>(true) == house.rooms[kKitchen];
}

Interactable* KitchenThing(HouseLayout& house, const std::string& name) {
    for (Interactable* thing : house.draggables)
        if (thing->gameObject()->name == name && InKitchen(house, *thing)) return thing;
    return nullptr;
}

CookedDishPool* FindDishPool(const RoomParts& kitchen) {
    platform::Transform* pool = kitchen.interactables->Find("CookedDishPool");
    return pool ? pool->gameObject()->GetComponent<CookedDishPool>() : nullptr;
}

// The cupboard's stack holds its plates one on another: nothing is served onto them there.
void CoverThePlateStack(const RoomParts& kitchen) {
    if (platform::Transform* stack = kitchen.interactables->Find("PlateStack"))
        if (auto* pile = stack->gameObject()->GetComponent<ReceiverCluster>()) pile->IsCovered = true;
}

// The kitchen's fruit and cake can be set on a plate.
void LetFoodLieOnPlates(HouseLayout& house) {
    for (Interactable* thing : house.draggables) {
        const bool food = thing->InteractableType == InteractableType::FRUIT || thing->InteractableType == InteractableType::CAKE;
        if (food && InKitchen(house, *thing)) LetLieOnPlates(thing);
    }
}

}  // namespace

void PlaceSandwiches(HouseLayout& house) {
    RoomParts kitchen = PartsOfRoom(house, kKitchen);
    SandwichPool* sandwiches = MakeSandwichPool(kitchen, {}, kSandwichPool);
    CookedDishPool* dishes = FindDishPool(kitchen);
    for (const char* name : kPlates)
        if (Interactable* plate = KitchenThing(house, name)) MakePlateTakeFood(plate, sandwiches, dishes);
    CoverThePlateStack(kitchen);
    LetFoodLieOnPlates(house);
    MakeToaster(kitchen, kToaster);
}

}  // namespace content
