// Where the things to hold and wear are in the house, a few in each room where the family
// would use them: a cap and a balloon by the grown-ups in the living room, the guitar, the
// crown, a party hat and a balloon in the play room, a sun hat on the parents' bed, the bib and
// the school backpack in the children's bedroom, a cap left in the garden. The plush and the
// rattle are wearable by their makers (Toys.cpp); the books the rooms already hold become
// things to hold here.
#include "content/house/props/Wearables.h"

#include <string_view>

#include "content/house/Furnishings.h"
#include "content/house/Furniture.h"
#include "content/house/House.h"
#include "content/house/props/Toys.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableWearable.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {

// Room-local places, grouped by room.
namespace living {  // room 1
const Vector3 kBlueCap{-3.4f, 0.0f, -1.0f};  // on the floor by the door, where hats are left
const Vector3 kRedBalloon{1.75f, 0.0f, 1.05f};
}  // namespace living
namespace play {  // room 2
constexpr float kKidsTableHeight = 0.5f;
const Vector3 kGuitar{-3.7f, 0.0f, 1.0f};
const Vector3 kCrown{2.7f, kKidsTableHeight, -0.45f};
const Vector3 kPartyHat{0.3f, 0.0f, -1.35f};
const Vector3 kBlueBalloon{3.9f, 0.0f, 0.8f};
}  // namespace play
namespace parents {  // room 3
const Vector3 kSunHat{0.4f, furniture::kBedHeight, 1.35f};
}  // namespace parents
namespace children {  // room 4
const Vector3 kBib{1.6f, 0.0f, -0.95f};
const Vector3 kBackpack{-2.6f, 0.0f, 0.4f};  // the school bag between the beds
}  // namespace children
namespace garden {  // room 6
const Vector3 kGreenCap{-3.3f, 0.0f, -1.0f};
}  // namespace garden

// The books already in the rooms, held upright in front of the hand with the cover out.
constexpr std::string_view kBooks[] = {"BlueBook", "GreenBook", "RedBook", "StoryBook"};
const WearableDesign kHeldBook{.inHand = {.position = Vector3(0.0f, 0.02f, -0.08f),
                                          .rotation = Vector3(-90.0f, 0.0f, 0.0f),
                                          .scale = Vector3(0.6f)}};

}  // namespace

InteractableWearable* AddWearable(Interactable* item, const WearableDesign& design) {
    auto* wearable = item->gameObject()->AddComponent<InteractableWearable>();
    wearable->IsWearableOnHead = design.head;
    wearable->IsWearableOnHand = design.hand;
    wearable->IsWearableOnBody = design.body;
    wearable->babyCanCatchIt = design.baby;
    wearable->HideHair = design.hideHair;
    wearable->PositionOnWearingHand = design.inHand.position;
    wearable->RotationOnWearingHand = design.inHand.rotation;
    wearable->ScaleOnWearingHand = design.inHand.scale;
    wearable->PositionOnWearingHead = design.onHead.position;
    wearable->RotationOnWearingHead = design.onHead.rotation;
    wearable->ScaleOnWearingHead = design.onHead.scale;
    wearable->PositionOnWearingBody = design.onBody.position;
    wearable->RotationOnWearingBody = design.onBody.rotation;
    wearable->ScaleOnWearingBody = design.onBody.scale;
    return wearable;
}

void PlaceWearables(HouseLayout& house) {
    for (Interactable* thing : house.draggables)
        for (std::string_view book : kBooks)
            if (thing->gameObject()->name == book && !thing->GetComponent<InteractableWearable>())
                AddWearable(thing, kHeldBook);

    RoomParts livingRoom = PartsOfRoom(house, 1);
    MakeCap(livingRoom, "BlueCap", living::kBlueCap, Color(0.35f, 0.55f, 0.95f, 1.0f));
    MakeBalloon(livingRoom, "RedBalloon", living::kRedBalloon, Color(1.0f, 0.35f, 0.35f, 1.0f));

    RoomParts playRoom = PartsOfRoom(house, 2);
    MakeGuitar(playRoom, play::kGuitar);
    MakeCrown(playRoom, play::kCrown);
    MakePartyHat(playRoom, play::kPartyHat);
    MakeBalloon(playRoom, "BlueBalloon", play::kBlueBalloon, Color(0.4f, 0.65f, 1.0f, 1.0f));

    RoomParts parentsRoom = PartsOfRoom(house, 3);
    MakeSunHat(parentsRoom, parents::kSunHat);

    RoomParts childrensRoom = PartsOfRoom(house, 4);
    MakeBib(childrensRoom, children::kBib);
    MakeBackpack(childrensRoom, children::kBackpack);

    RoomParts garden = PartsOfRoom(house, 6);
    MakeCap(garden, "GreenCap", garden::kGreenCap, Color(0.45f, 0.8f, 0.45f, 1.0f));
}

}  // namespace content
