// Where things are kept outside the kitchen: the boards of the play room's shelves and the
// children's toy shelf, and a book shelf in the parents' bedroom. The toys already standing on
// a board are kept there from the start, each on the destination made where it stands; the
// toys and books of those rooms are given their size. The compartments are read from the
// bookcases' board solids. (The kitchen keeps its own, see Kitchen.cpp.)
#include <string>
#include <vector>

#include "content/house/Furnishings.h"
#include "content/house/Furniture.h"
#include "content/house/Holders.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableStorable.h"
#include "interaction/ReceiverStorable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

constexpr int kPlayRoom = 2;
constexpr int kParentsBedroom = 3;
constexpr int kChildrensBedroom = 4;

constexpr float kKeptZ = 2.5f;  // where things stand on the bookcases' boards, inside the carry box

const Vector3 kBookShelf{-1.6f, 1.3f, 2.94f};  // above the parents' left bedside table
constexpr float kBookShelfWidth = 0.9f;
const Color kBookShelfWood{0.95f, 0.8f, 0.62f, 1.0f};

// A thing's resting point: the middle of its underside, room-local.
Vector3 RestingPoint(const Interactable& thing) {
    const Vector3 centre = thing.transform()->localPosition();
    const InteractableStorable* storable = thing.gameObject()->GetComponent<InteractableStorable>();
    return centre - (storable ? storable->PositionOnStored : Vector3(0.0f));
}

struct Keeping {
    const char* name;
    StorableSize size;
};

// A board of a bookcase as its solid has it (BookcaseBoard<i> among the room's solids).
struct Board {
    Vector3 centre{0.0f};
    Vector3 size{0.0f};
    float top() const { return centre.y + size.y * 0.5f; }
    float bottom() const { return centre.y - size.y * 0.5f; }
};

Board BoardOf(RoomParts& room, const std::string& bookcase, int index) {
    Board board;
    platform::Transform* solid = room.solids ? room.solids->Find(bookcase + "Board" + std::to_string(index)) : nullptr;
    if (!solid) return board;
    board.centre = solid->localPosition();
    if (const auto* box = solid->gameObject()->GetComponent<platform::BoxCollider>()) board.size = box->size();
    return board;
}

// The compartment of `bookcase` above its board `index`: destinations at `smallX` and
// `mediumX`, and the named things that stand on that board kept there from the start, each at
// a destination made where it stands (before the free ones).
void MakeCompartment(RoomParts& room, const std::string& name, const std::string& bookcase, int index,
                     const std::vector<Keeping>& keptOnStart, std::vector<float> smallX, std::vector<float> mediumX) {
    const Board below = BoardOf(room, bookcase, index);
    const Board above = BoardOf(room, bookcase, index + 1);
    if (below.size.x <= 0.0f || above.size.x <= 0.0f) return;  // no such bookcase here
    const float bottom = below.top();
    const float top = above.bottom();
    PlaceDesign d{.name = name,
                  .boxCentre = Vector3(below.centre.x, (bottom + top) * 0.5f, below.centre.z),
                  .boxSize = Vector3(below.size.x - 0.1f, top - bottom - 0.02f, below.size.z)};
    std::vector<InteractableStorable*> kept;
    for (const Keeping& k : keptOnStart) {
        Interactable* thing = ThingNamed(room, k.name);
        if (!thing) continue;
        InteractableStorable* storable = MakeStorable(thing, k.size);
        (k.size == StorableSize::SMALL ? d.small : d.medium).push_back(RestingPoint(*thing));
        kept.push_back(storable);
    }
    for (float x : smallX) d.small.emplace_back(x, bottom, kKeptZ);
    for (float x : mediumX) d.medium.emplace_back(x, bottom, kKeptZ);
    ReceiverStorable* place = MakeStoragePlace(room, d);
    for (InteractableStorable* storable : kept) KeepOnStart(place, storable);
}

void GiveSizes(RoomParts& room, const std::vector<Keeping>& things) {
    for (const Keeping& k : things)
        if (Interactable* thing = ThingNamed(room, k.name); thing && !thing->gameObject()->GetComponent<InteractableStorable>())
            MakeStorable(thing, k.size);
}

void FurnishPlayRoom(HouseLayout& house) {
    RoomParts room = PartsOfRoom(house, kPlayRoom);
    MakeCompartment(room, "PlayShelfBottom", "PlayShelves", 0, {}, {3.0f, 3.5f, 4.0f}, {2.95f, 3.5f, 4.05f});
    MakeCompartment(room, "PlayShelfMiddle", "PlayShelves", 1,
                    {{"RedBlock", StorableSize::SMALL}, {"GreenBlock", StorableSize::SMALL}, {"ToyCar", StorableSize::SMALL}},
                    {3.65f}, {3.1f, 3.85f});
    // The drum stands loose in the middle of the top board, between its two places: kept there,
    // it would make the board refuse every small toy.
    MakeCompartment(room, "PlayShelfTop", "PlayShelves", 2, {}, {2.95f, 4.05f}, {2.95f, 4.05f});
    GiveSizes(room, {{"Drum", StorableSize::MEDIUM},
                     {"YellowBlock", StorableSize::SMALL},
                     {"Ball", StorableSize::MEDIUM},
                     {"Teddy", StorableSize::MEDIUM}});
}

void FurnishChildrensBedroom(HouseLayout& house) {
    RoomParts room = PartsOfRoom(house, kChildrensBedroom);
    MakeCompartment(room, "ToyShelfBottom", "ToyShelf", 0, {}, {3.3f, 3.7f, 4.1f}, {3.4f, 4.0f});
    MakeCompartment(room, "ToyShelfTop", "ToyShelf", 1, {{"Rattle", StorableSize::SMALL}, {"BabyBottle", StorableSize::SMALL}},
                    {3.2f}, {3.4f, 4.0f});
    GiveSizes(room, {{"StoryBook", StorableSize::MEDIUM}, {"LittleTeddy", StorableSize::MEDIUM}});
}

void FurnishParentsBedroom(HouseLayout& house) {
    RoomParts room = PartsOfRoom(house, kParentsBedroom);
    MakeWallShelf(room, "BookShelf", kBookShelf, kBookShelfWidth, kBookShelfWood);
    MakeStoragePlace(room, {.name = "BookShelfSpace",
                            .boxCentre = kBookShelf + Vector3(0.0f, 0.3f, -0.05f),
                            .boxSize = Vector3(kBookShelfWidth, 0.6f, 0.45f),
                            .small = {kBookShelf + Vector3(-0.3f, 0.0f, 0.0f), kBookShelf, kBookShelf + Vector3(0.3f, 0.0f, 0.0f)},
                            .medium = {kBookShelf + Vector3(-0.2f, 0.0f, 0.0f), kBookShelf + Vector3(0.2f, 0.0f, 0.0f)}});
    GiveSizes(room, {{"RedBook", StorableSize::MEDIUM}, {"AlarmClock", StorableSize::SMALL}, {"TeaCup", StorableSize::SMALL}});
}

}  // namespace

void PlaceStorage(HouseLayout& house) {
    FurnishPlayRoom(house);
    FurnishChildrensBedroom(house);
    FurnishParentsBedroom(house);
}

}  // namespace content
