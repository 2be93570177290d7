// Food and clothes: what the family eats and drinks in the kitchen (bread, cheese, a cake slice,
// a biscuit, a juice jug and glasses, next to the fruit, cups and milk the kitchen already has)
// and a biscuit in the living room,
// the surprising toys in the play room, each human's outfit and starting look, and the garments
// on the shelves of the parents' wardrobe (the grooming tools stand in the bathroom's own file).
#include <array>
#include <string>

#include "characters/Character.h"
#include "characters/CharacterType.h"
#include "content/house/Furnishings.h"
#include "content/house/Furniture.h"
#include "content/house/House.h"
#include "content/house/props/Food.h"
#include "content/house/props/Garments.h"
#include "content/house/props/Kitchenware.h"
#include "content/house/props/Looks.h"
#include "content/house/props/Surprises.h"
#include "core/RoomController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableServing.h"
#include "interaction/Pot.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {

// Kitchen (room 0): on the table (top 0.8 high) and on the counters (0.95).
constexpr float kTableTop = furniture::kTableHeight;
constexpr float kCounterTop = furniture::kCounterHeight;
const Vector3 kBread{1.6f, kTableTop, -0.3f};
const Vector3 kCheese{1.9f, kTableTop, 0.0f};
const Vector3 kCakeSlice{1.3f, kTableTop, 0.0f};
// Spread out: a finger's touch area is at least 0.45 across, so neighbours closer than that
// would take each other's touches.
const Vector3 kBiscuit0{0.95f, furniture::kTableHeight, -0.85f};  // at the front of the kitchen table
const Vector3 kJuiceJug{-1.95f, kCounterTop, 2.5f};
const Vector3 kJuiceGlass{2.0f, kTableTop, -0.8f};
const Vector3 kMilkGlass0{2.4f, kTableTop, -0.8f};
const Vector3 kMilkGlass1{0.7f, kTableTop, -0.8f};
// Living room (room 1): a biscuit on the TV stand (0.62 high), for the parents who wait there.
const Vector3 kBiscuit1{0.55f, 0.62f, 2.55f};
// Play room (room 2): on the floor in front.
const Vector3 kToyFrog{1.1f, 0.0f, -1.6f};
const Vector3 kJackInTheBox{-0.9f, 0.0f, -1.7f};

const Vector3 kPotPourTilt{0.0f, 0.0f, 60.0f};  // Euler degrees

constexpr int kKitchen = 0;
constexpr int kLivingRoom = 1;
constexpr int kPlayRoom = 2;
constexpr int kParentsBedroom = 3;

// The older members in the wardrobe's shelf order, with the names their garments carry.
struct Wearer {
    CharacterType kind;
    const char* name;
};
constexpr Wearer kWearers[wardrobe::kShelves] = {{CharacterType::Adult_Male, "Father"},
                                                 {CharacterType::Adult_Female, "Mother"},
                                                 {CharacterType::Kid_Male, "Son"},
                                                 {CharacterType::Kid_Female, "Daughter"}};

Character* FindMember(HouseLayout& house, CharacterType kind) {
    for (RoomController* room : house.rooms)
        for (Character* c : room->RoomCharacters)
            if (c->CharacterType == kind) return c;
    return nullptr;
}

void DressTheFamily(HouseLayout& house) {
    for (RoomController* room : house.rooms)
        for (Character* c : room->RoomCharacters) AttachOutfit(*c);
}

// Each older member's garments show the five outfits it does not start in, as it wears them.
void FillTheWardrobe(HouseLayout& house) {
    RoomParts bedroom = PartsOfRoom(house, kParentsBedroom);
    for (int shelf = 0; shelf < wardrobe::kShelves; ++shelf) {
        const Wearer& wearer = kWearers[shelf];
        Character* member = FindMember(house, wearer.kind);
        if (!member) continue;
        const std::array<OutfitCloth, 6> cloths = OutfitClothsOf(*member);
        for (int slot = 0; slot < wardrobe::kPerShelf; ++slot) {
            MakeGarment(bedroom,
                        {.name = std::string(wearer.name) + "Garment" + std::to_string(slot + 1),
                         .characterType = wearer.kind,
                         .outfitType = static_cast<OutfitType>(slot + 1),
                         .cloths = cloths},
                        wardrobe::SlotOf(shelf, slot));
        }
    }
}

// The kitchen's cooking pot pours stew onto plates once there is some: a serving vessel that
// starts empty.
void MakeThePotServe(HouseLayout& house) {
    for (Interactable* thing : house.draggables) {
        if (thing->gameObject()->name != "CookingPot" || thing->gameObject()->GetComponent<Pot>()) continue;
        auto* serving = thing->gameObject()->AddComponent<InteractableServing>();
        serving->ServingRotation = kPotPourTilt;
        thing->gameObject()->AddComponent<Pot>();
    }
}

void StockTheKitchen(HouseLayout& house) {
    RoomParts kitchen = PartsOfRoom(house, kKitchen);
    MakeBread(kitchen, kBread);
    MakeCheese(kitchen, kCheese);
    MakeCakeSlice(kitchen, kCakeSlice);
    MakeBiscuit(kitchen, "Biscuit0", kBiscuit0);
    MakeJuiceJug(kitchen, kJuiceJug);
    MakeGlass(kitchen, "JuiceGlass", kJuiceGlass);
    MakeGlass(kitchen, "MilkGlass0", kMilkGlass0, true);
    MakeGlass(kitchen, "MilkGlass1", kMilkGlass1, true);
}

}  // namespace

void PlaceFoodAndClothes(HouseLayout& house) {
    DressTheFamily(house);
    FillTheWardrobe(house);
    StockTheKitchen(house);
    MakeThePotServe(house);
    RoomParts livingRoom = PartsOfRoom(house, kLivingRoom);
    MakeBiscuit(livingRoom, "Biscuit1", kBiscuit1);
    RoomParts playRoom = PartsOfRoom(house, kPlayRoom);
    MakeToyFrog(playRoom, kToyFrog);
    MakeJackInTheBox(playRoom, kJackInTheBox);
}

}  // namespace content
