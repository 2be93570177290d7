// The seats of the house: places on the furniture where a character dropped there sits down
// (the sofa's three places, the kitchen chairs, the kids' chair, the garden bench) and the
// cat's bed, where only the cat goes and falls asleep. Each seat is a captor on a receiver box
// over the seat, with a touch area in front of whoever sits there: a drag that begins on it
// pulls the character out again. Then the character dock, built in content/dock.
#include "characters/CaptureCharacter.h"
#include "characters/CaptureCharacterTouch.h"
#include "content/dock/Dock.h"
#include "content/house/Furnishings.h"
#include "content/house/House.h"
#include "content/house/Toolkit.h"
#include "core/RoomController.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

// Hip heights of the sitting poses above the character's feet: adults and kids.
constexpr float kAdultHips = 0.45f;
constexpr float kKidHips = 0.3f;
// Sitters lean back a little from the middle of the seat, towards its back.
constexpr float kSitBack = 0.05f;

struct SeatDesign {
    const char* name;    // the captor's object
    const char* under;   // the furniture it belongs to, under the room's View
    Vector3 at;          // under the seat's middle, on the floor, in the furniture's frame
    float top = 0.48f;   // height of the seat's surface
    Vector2 size{0.45f, 0.45f};  // width and depth of the seat
    CharacterType takes = CharacterType::Any;
    CharacterAnimation catPose = CharacterAnimation::SIT_DOWN;
    Vector3 catTurn{0.0f};       // how the cat's look turns on it (Euler degrees)
    float reach = 1.0f;          // height of the touch area in front of the sitter
};

struct RoomSeats {
    int room;
    SeatDesign seat;
};

const RoomSeats kSeats[] = {
    {1, {.name = "SofaSeatLeft", .under = "Sofa", .at = {-0.62f, 0.0f, 0.0f}, .top = 0.5f, .size = {0.6f, 0.7f}}},
    {1, {.name = "SofaSeatMiddle", .under = "Sofa", .at = {0.0f, 0.0f, 0.0f}, .top = 0.5f, .size = {0.6f, 0.7f}}},
    {1, {.name = "SofaSeatRight", .under = "Sofa", .at = {0.62f, 0.0f, 0.0f}, .top = 0.5f, .size = {0.6f, 0.7f}}},
    {1,
     {.name = "CatBedSeat",
      .under = "CatBed",
      .at = {0.0f, 0.0f, 0.0f},
      .top = 0.09f,
      .size = {0.8f, 0.8f},
      .takes = CharacterType::Cat,
      .catPose = CharacterAnimation::SLEEP,
      .catTurn = {0.0f, 0.0f, 0.0f},
      .reach = 0.5f}},
    {0, {.name = "KitchenChairLeftSeat", .under = "KitchenChairLeft", .at = {0.0f, 0.0f, 0.0f}}},
    {0, {.name = "KitchenChairRightSeat", .under = "KitchenChairRight", .at = {0.0f, 0.0f, 0.0f}}},
    {0, {.name = "KitchenChairBackSeat", .under = "KitchenChairBack", .at = {0.0f, 0.0f, 0.0f}}},
    {2, {.name = "KidsChairSeat", .under = "KidsChair", .at = {0.0f, 0.0f, 0.0f}}},
    {6, {.name = "GardenBenchSeatLeft", .under = "GardenBench", .at = {-0.4f, 0.0f, 0.0f}, .top = 0.45f, .size = {0.7f, 0.5f}}},
    {6, {.name = "GardenBenchSeatRight", .under = "GardenBench", .at = {0.4f, 0.0f, 0.0f}, .top = 0.45f, .size = {0.7f, 0.5f}}},
};

// The touch area faces the camera whatever way the furniture is turned, in front of the
// sitter at chest height.
void MakeSeatTouch(platform::Transform* seat, const SeatDesign& d, CaptureCharacter* captor) {
    platform::GameObject* go = platform::GameObject::Create(std::string(d.name) + "Touch", seat);
    const Vector3 inFront(0.0f, d.top + d.reach * 0.45f, -0.3f);
    go->transform()->SetLocalPosition(glm::inverse(seat->rotation()) * inFront);
    go->transform()->SetRotation(platform::math::kIdentity);
    auto* area = go->AddComponent<platform::BoxTouchArea>();
    area->size = Vector2(d.size.x, d.reach);
    auto* touch = go->AddComponent<CaptureCharacterTouch>();
    touch->CaptureCharacter = captor;
    captor->TouchDetector = area;
}


CaptureCharacter* MakeSeat(platform::Transform* furniture, const SeatDesign& d, const FamilyFeet& feet) {
    platform::GameObject* go = Group(furniture, d.name, d.at);
    go->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    // Over the seat and its back, as the camera sees them behind a character held there.
    auto* box = go->AddComponent<platform::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(Vector3(0.0f, d.top + 0.25f, 0.05f));
    box->SetSize(Vector3(d.size.x, 0.9f, d.size.y + 0.2f));

    auto* captor = go->AddComponent<CaptureCharacter>();
    captor->ParentAnchorWhenCaptured = go->transform();
    captor->CharacterType = d.takes;
    // The sitting poses put the hips at the seat; the baby and the cat sit on it.
    captor->AdultPositionWhenCaptured = Vector3(0.0f, d.top - kAdultHips + feet.adult, kSitBack);
    captor->KidPositionWhenCaptured = Vector3(0.0f, d.top - kKidHips + feet.kid, kSitBack);
    captor->BabyPositionWhenCaptured = Vector3(0.0f, d.top + feet.baby, 0.0f);
    captor->CatPositionWhenCaptured = Vector3(0.0f, d.top + feet.cat, 0.0f);
    captor->CatRotationWhenCaptured = d.catTurn;
    captor->CatAnimationWhenCaptured = d.catPose;
    MakeSeatTouch(go->transform(), d, captor);
    return captor;
}

}  // namespace

void PlaceSeatsAndDock(HouseLayout& house) {
    const FamilyFeet feet = FeetOf(house);
    for (const RoomSeats& s : kSeats) {
        RoomParts room = PartsOfRoom(house, s.room);
        if (platform::Transform* furniture = room.view->Find(s.seat.under)) MakeSeat(furniture, s.seat, feet);
    }
    BuildDock(house);
}

}  // namespace content
