// The beds of the house as places to sleep: the children's blue and pink beds (one blanket
// gesture covers both), the parents' double bed, the baby's cradle that rocks under its mobile,
// a rocking chair in the parents' bedroom, and the cuddly toys that lie in them. Each bed is a
// captor on a receiver box over its mattress with a KidsBed (or Cradle) next to it; the blanket
// is a duvet on a pivot at the foot of the bed, drawn up by its local Z scale.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "characters/CaptureCharacter.h"
#include "characters/CaptureCharacterTouch.h"
#include "characters/Character.h"
#include "content/dock/Dock.h"
#include "content/house/Bedtime.h"
#include "content/house/Furniture.h"
#include "content/house/House.h"
#include "content/house/Toolkit.h"
#include "content/house/props/Plushes.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/anim/Animator.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/BedPlush.h"
#include "rooms/Cradle.h"
#include "rooms/CradleDecorationTapDetector.h"
#include "rooms/CradleTouchDetector.h"
#include "rooms/KidsBed.h"
#include "rooms/KidsBedTouchDetector.h"
#include "rooms/RockinChair.h"

namespace content {

namespace {

using furniture::kBedHeight;
using platform::ProceduralMesh;
using platform::ProceduralTexture;

// The furniture as the bedroom files build it (names, sizes), room-local.
constexpr float kKidsBedLength = 2.0f;
constexpr float kKidsBedWidth = 1.15f;
constexpr float kDoubleBedWidth = 2.1f;
constexpr float kDoubleBedLength = 2.2f;
constexpr float kCradleTop = 0.85f;
const Vector3 kCradleBasket{1.0f, 0.4f, 0.6f};
constexpr float kCradleRockHeight = 0.9f;  // the centre of its curved feet, about which it rocks

// The duvet: how thick it is and how far up the bed it reaches when pulled up (scale 1).
constexpr float kDuvetThickness = 0.26f;
constexpr float kDuvetReach = 0.7f;  // of the bed's length
// Sleepers lie with the head towards the headboard, this far behind the bed's middle.
constexpr float kHeadBack = 0.15f;
const Vector3 kLyingTurn{0.0f, -90.0f, 0.0f};
constexpr float kSinkIn = 0.1f;
// Push given to things a bed or cradle refuses, newtons (a character gets twenty times it).
constexpr float kBedPush = 40.0f;

// The rocking chair in the parents' bedroom.
const Vector3 kRockingChair{3.2f, 0.0f, -0.2f};
constexpr float kRockingChairYaw = -25.0f;
constexpr float kChairSeat = 0.45f;
constexpr float kAdultHips = 0.45f;
constexpr float kKidHips = 0.3f;

// Cuddly toys: where the new ones stand, room-local.
const Vector3 kElephant{0.5f, 0.0f, 1.1f};      // children's bedroom, by the cradle
const Vector3 kBunny{-1.6f, kBedHeight, 2.55f};  // the pink bed, where it starts lying

const Color kLetters{0.8f, 0.88f, 1.0f, 1.0f};


// A flat letter Z, 0.12 wide and 0.14 high.
MeshPtr LetterZ() {
    const std::vector<Vector2> z{{0.0f, 0.0f},    {0.12f, 0.0f},  {0.12f, 0.025f}, {0.035f, 0.025f}, {0.12f, 0.115f},
                                 {0.12f, 0.14f}, {0.0f, 0.14f},  {0.0f, 0.115f},  {0.085f, 0.115f}, {0.0f, 0.025f}};
    return ProceduralMesh::Extrude(z, 0.02f);
}

// Three letters that drift up and swell in turn, looping while they are shown.
platform::GameObject* MakeSleepLetters(platform::Transform* parent, const std::string& name, const Vector3& at) {
    platform::GameObject* letters = Group(parent, name, at);
    const MeshPtr mesh = LetterZ();
    const MaterialPtr look = Glow(kLetters);
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = "Sleeping Letters";
    clip->length = 2.4f;
    clip->loop = true;
    for (int i = 0; i < 3; ++i) {
        const std::string letter = "Z" + std::to_string(i);
        const float f = static_cast<float>(i);
        const Vector3 base(0.1f * f, 0.12f * f, 0.0f);
        Shape(letters->transform(), letter, mesh, look, base)->transform()->SetLocalScale(Vector3(0.6f + 0.25f * f));
        const float grow = 0.6f + 0.25f * f;
        clip->AddTrack(letter, platform::AnimatedProperty::LocalPosition,
                       {{0.0f, base}, {1.2f, base + Vector3(0.03f, 0.06f, 0.0f)}, {2.4f, base}});
        clip->AddTrack(letter, platform::AnimatedProperty::LocalScale,
                       {{0.0f, Vector3(grow)}, {0.4f + 0.4f * f, Vector3(grow * 1.25f)}, {2.4f, Vector3(grow)}});
    }
    auto* animator = letters->AddComponent<platform::Animator>();
    animator->AddState("Sleeping Letters", clip);
    letters->SetActive(false);
    return letters;
}

// A touch area lying flat over part of a bed, seen from above by the camera.
platform::GameObject* FlatTouch(platform::Transform* parent, const std::string& name, const Vector3& at, Vector2 size) {
    platform::GameObject* go = Group(parent, name, at, Vector3(90.0f, 0.0f, 0.0f));
    go->AddComponent<platform::BoxTouchArea>()->size = size;
    return go;
}

// The captor over a sleeping place: its receiver box over the mattress (`top` high), every
// kind lying down (people at `humanAt` from the middle of the mattress's top), and a touch area
// over the head end that pulls the sleeper out.
CaptureCharacter* MakeSleepCaptor(platform::Transform* under, const std::string& name, const Vector3& at, float top, Vector2 size,
                                  CharacterType takes, const FamilyFeet& feet, const Vector3& humanAt, const Vector3& turn) {
    platform::GameObject* go = Group(under, name, at);
    go->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    auto* box = go->AddComponent<platform::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(Vector3(0.0f, top + 0.35f, 0.0f));
    box->SetSize(Vector3(size.x, 0.7f, size.y));

    auto* captor = go->AddComponent<CaptureCharacter>();
    captor->ParentAnchorWhenCaptured = go->transform();
    captor->CharacterType = takes;
    captor->AdultPositionWhenCaptured = humanAt + Vector3(0.0f, top + feet.adult, 0.0f);
    captor->KidPositionWhenCaptured = humanAt + Vector3(0.0f, top + feet.kid, 0.0f);
    captor->BabyPositionWhenCaptured = humanAt + Vector3(0.0f, top + feet.baby, 0.0f);
    captor->CatPositionWhenCaptured = Vector3(0.0f, top + feet.cat, 0.0f);
    captor->AdultRotationWhenCaptured = turn;
    captor->KidRotationWhenCaptured = turn;
    captor->BabyRotationWhenCaptured = turn;
    captor->AdultAnimationWhenCaptured = CharacterAnimation::SLEEP;
    captor->KidAnimationWhenCaptured = CharacterAnimation::SLEEP;
    captor->BabyAnimationWhenCaptured = CharacterAnimation::SLEEP;
    captor->CatAnimationWhenCaptured = CharacterAnimation::SLEEP;
    // Awake in bed until the blanket comes up.
    captor->CharacterEyesNormalVisible = true;
    captor->CharacterEyesSmileVisible = false;
    return captor;
}

void AddCaptorTouch(CaptureCharacter* captor, const std::string& name, const Vector3& at, Vector2 size) {
    platform::GameObject* touch = FlatTouch(captor->transform(), name, at, size);
    touch->AddComponent<CaptureCharacterTouch>()->CaptureCharacter = captor;
    captor->TouchDetector = touch->GetComponent<platform::BoxTouchArea>();
}

// A duvet on a pivot at the bed's foot; its Z scale draws it towards the headboard.
platform::Transform* MakeDuvet(platform::Transform* bed, const std::string& name, Vector2 size, const MaterialPtr& cover) {
    platform::GameObject* pivot = Group(bed, name, Vector3(0.0f, kBedHeight - 0.05f, -size.y * 0.5f + 0.04f));
    const float reach = size.y * kDuvetReach;
    Block(pivot->transform(), "Cover", Vector3(size.x + 0.04f, kDuvetThickness, reach), cover,
          Vector3(0.0f, kDuvetThickness * 0.5f, reach * 0.5f), 0.09f);
    return pivot->transform();
}

MaterialPtr BlanketOf(platform::Transform* bed) {
    platform::Transform* blanket = bed->Find("Blanket");
    if (!blanket) return Paint(Color(0.8f, 0.9f, 1.0f, 1.0f));
    auto* look = blanket->GetComponent<platform::MeshRenderer>();
    blanket->gameObject()->SetActive(false);  // the duvet takes its place
    return look ? look->sharedMaterial : Paint(Color(0.8f, 0.9f, 1.0f, 1.0f));
}

KidsBed* MakeSleepingBed(platform::Transform* bed, const std::string& name, Vector2 size, CharacterType takes, const FamilyFeet& feet) {
    // Sleepers sink a little into the soft mattress, so the duvet covers them.
    CaptureCharacter* captor = MakeSleepCaptor(bed, name + "Sleeper", Vector3(0.0f), kBedHeight, size, takes, feet,
                                               Vector3(0.0f, -kSinkIn, kHeadBack), kLyingTurn);
    AddCaptorTouch(captor, name + "SleeperTouch", Vector3(0.0f, kBedHeight + 0.35f, size.y * 0.3f), Vector2(size.x, size.y * 0.35f));
    auto* sleeper = captor->gameObject()->AddComponent<KidsBed>();
    sleeper->BedView = bed;
    sleeper->BedSheet = MakeDuvet(bed, name + "Duvet", size, BlanketOf(bed));
    sleeper->SleepingZZZ = MakeSleepLetters(bed, name + "Letters", Vector3(size.x * 0.2f, kBedHeight + 0.7f, size.y * 0.3f));
    sleeper->rejectionDirection = Vector3(1.0f, 0.0f, 1.0f);
    sleeper->rejectionForce = kBedPush;
    return sleeper;
}

// The blanket's touch area lies over the foot half of `bed` (and of `second`, next to it).
void MakeBlanketTouch(platform::Transform* parent, const std::string& name, KidsBed* bed, KidsBed* second, Vector2 size) {
    platform::Transform* a = bed->BedView;
    Vector3 centre = a->localPosition();
    float width = size.x;
    if (second) {
        const Vector3 b = second->BedView->localPosition();
        width += std::abs(b.x - centre.x);
        centre = (centre + b) * 0.5f;
    }
    // It stops short of the pillow end, where pillows and toys lying there are picked up.
    platform::GameObject* touch = FlatTouch(parent, name, centre + Vector3(0.0f, kBedHeight + kDuvetThickness, -size.y * 0.3f),
                                            Vector2(width, size.y * 0.4f));
    auto* detector = touch->AddComponent<KidsBedTouchDetector>();
    detector->bed = bed;
    detector->secondBed = second;
}

// Three mobiles to choose from, hanging over the cradle.
void MakeMobiles(platform::Transform* parent) {
    struct Mobile {
        const char* name;
        Color color;
        MeshPtr bauble;
    };
    const Mobile mobiles[] = {
        {"MobileStars", Color(1.0f, 0.88f, 0.35f, 1.0f), ProceduralMesh::Cone(0.06f, 0.1f, 5)},
        {"MobileMoons", Color(0.7f, 0.8f, 1.0f, 1.0f), ProceduralMesh::Torus(0.05f, 0.02f, 16, 6)},
        {"MobileBalloons", Color(1.0f, 0.55f, 0.65f, 1.0f), ProceduralMesh::Sphere(0.055f, 12, 8)},
    };
    for (const Mobile& m : mobiles) {
        platform::Transform* t = Group(parent, m.name, Vector3(0.0f))->transform();
        Shape(t, "Bar", ProceduralMesh::Cylinder(0.01f, 0.5f, 6), Paint(Color(0.9f, 0.75f, 0.55f, 1.0f)), Vector3(0.0f),
              Vector3(0.0f, 0.0f, 90.0f));
        for (int i = 0; i < 3; ++i) {
            const float x = (static_cast<float>(i) - 1.0f) * 0.22f;
            const float drop = 0.12f + 0.06f * static_cast<float>(i % 2);
            Shape(t, "String" + std::to_string(i), ProceduralMesh::Cylinder(0.004f, drop, 4), Paint(Color(1.0f, 1.0f, 1.0f, 1.0f)), Vector3(x, -drop * 0.5f, 0.0f));
            Shape(t, "Bauble" + std::to_string(i), m.bauble, Paint(m.color), Vector3(x, -drop - 0.05f, 0.0f));
        }
    }
}

Cradle* MakeRockingCradle(RoomParts& room, const FamilyFeet& feet) {
    platform::Transform* cradle = room.view->Find("Cradle");
    if (!cradle) return nullptr;
    // Everything of the cradle rocks about the centre of its curved feet.
    platform::Transform* rocker = Group(cradle, "CradleRocker", Vector3(0.0f, kCradleRockHeight, 0.0f))->transform();
    std::vector<platform::Transform*> pieces;
    for (int i = 0; i < cradle->childCount(); ++i)
        if (cradle->GetChild(i) != rocker) pieces.push_back(cradle->GetChild(i));
    for (platform::Transform* piece : pieces) piece->SetParent(rocker, true);

    const Vector3 floor(0.0f, -kCradleRockHeight, 0.0f);
    // The baby lies along the cradle as it sleeps, seen from the front, its head under the hood
    // (right).
    CaptureCharacter* captor = MakeSleepCaptor(rocker, "CradleSleeper", floor, kCradleTop, Vector2(kCradleBasket.x, kCradleBasket.z),
                                               CharacterType::Cat_Or_Baby, feet, Vector3(0.0f), Vector3(0.0f));
    AddCaptorTouch(captor, "CradleSleeperTouch", Vector3(0.25f, kCradleTop + 0.3f, 0.0f), Vector2(0.5f, kCradleBasket.z));
    auto* bed = captor->gameObject()->AddComponent<Cradle>();
    bed->cradleView = rocker;
    bed->rejectionDirection = Vector3(0.0f, 0.0f, -1.0f);
    bed->rejectionMultiplier = Vector3(1.0f);
    bed->rejectionForce = kBedPush;

    // The blanket grows from the foot end (left) towards the baby's head (right).
    platform::GameObject* spread = Group(rocker, "CradleBlanket", floor + Vector3(-kCradleBasket.x * 0.45f, kCradleTop - 0.03f, 0.0f),
                                         Vector3(0.0f, 90.0f, 0.0f));
    const float reach = kCradleBasket.x * 0.62f;
    Block(spread->transform(), "Cover", Vector3(kCradleBasket.z - 0.04f, 0.13f, reach),
          Pattern(ProceduralTexture::Dots(Color(1.0f, 0.95f, 0.7f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 4, 0.25f)),
          Vector3(0.0f, 0.065f, reach * 0.5f), 0.05f);
    bed->bedSpread = spread->transform();
    bed->sleepingZZZ = MakeSleepLetters(rocker, "CradleLetters", floor + Vector3(0.2f, kCradleTop + 0.45f, -0.1f));

    platform::GameObject* blanketTouch = FlatTouch(rocker, "CradleBlanketTouch", floor + Vector3(-0.2f, kCradleTop + 0.2f, 0.0f),
                                                   Vector2(0.6f, kCradleBasket.z));
    blanketTouch->AddComponent<CradleTouchDetector>()->cradle = bed;

    // The mobile hangs from an arm over the middle of the cradle.
    const MaterialPtr wood = Paint(Color(0.9f, 0.7f, 0.5f, 1.0f));
    Shape(rocker, "MobilePost", ProceduralMesh::Cylinder(0.025f, 0.85f, 8), wood, floor + Vector3(-0.46f, kCradleTop + 0.42f, 0.24f));
    Shape(rocker, "MobileArm", ProceduralMesh::Cylinder(0.02f, 0.46f, 8), wood, floor + Vector3(-0.23f, kCradleTop + 0.84f, 0.24f),
          Vector3(0.0f, 0.0f, 90.0f));
    platform::GameObject* mobiles = Group(rocker, "CradleMobiles", floor + Vector3(-0.05f, kCradleTop + 0.8f, 0.24f));
    MakeMobiles(mobiles->transform());
    bed->cradleDecorationsGroup = mobiles->transform();
    platform::GameObject* mobileTouch = Group(rocker, "CradleMobileTouch", floor + Vector3(-0.05f, kCradleTop + 0.7f, 0.0f));
    mobileTouch->AddComponent<platform::BoxTouchArea>()->size = Vector2(0.6f, 0.35f);
    mobileTouch->AddComponent<CradleDecorationTapDetector>()->cradle = bed;
    return bed;
}

// A wooden rocking chair: seat, back, arms and two curved runners, all on a pivot at the
// runners' centre; the sitter is held on the pivot and rocks with the chair.
void MakeRockingChair(RoomParts& room, const FamilyFeet& feet) {
    constexpr float kRunnerRadius = 1.0f;
    const Color wood{0.85f, 0.6f, 0.4f, 1.0f};
    platform::GameObject* chair = Group(room.view, "RockingChair", kRockingChair, Vector3(0.0f, kRockingChairYaw, 0.0f));
    platform::Transform* rocker = Group(chair->transform(), "RockingChairRocker", Vector3(0.0f, kRunnerRadius, 0.0f))->transform();
    const Vector3 floor(0.0f, -kRunnerRadius, 0.0f);
    const MaterialPtr frame = Paint(wood);
    Block(rocker, "Seat", Vector3(0.55f, 0.07f, 0.5f), Paint(Color(0.75f, 0.55f, 0.85f, 1.0f)), floor + Vector3(0.0f, kChairSeat, 0.0f), 0.03f);
    Block(rocker, "Back", Vector3(0.55f, 0.7f, 0.06f), frame, floor + Vector3(0.0f, kChairSeat + 0.38f, 0.27f), 0.03f,
          Vector3(-10.0f, 0.0f, 0.0f));
    std::vector<Vector2> runner;
    for (int i = 0; i <= 12; ++i) {
        const float a = -0.42f + 0.07f * static_cast<float>(i);
        runner.emplace_back(kRunnerRadius * std::sin(a), kRunnerRadius - kRunnerRadius * std::cos(a));
    }
    for (int i = 12; i >= 0; --i) {
        const float a = -0.42f + 0.07f * static_cast<float>(i);
        runner.emplace_back(0.95f * kRunnerRadius * std::sin(a), kRunnerRadius - 0.95f * kRunnerRadius * std::cos(a));
    }
    const MeshPtr runnerMesh = ProceduralMesh::Extrude(runner, 0.05f);
    for (float side : {-1.0f, 1.0f}) {
        const char* s = side < 0 ? "Left" : "Right";
        Shape(rocker, std::string("Runner") + s, runnerMesh, frame, floor + Vector3(side * 0.24f, 0.0f, 0.0f), Vector3(0.0f, 90.0f, 0.0f));
        for (float z : {-0.2f, 0.2f})
            Block(rocker, std::string("Leg") + s + (z < 0 ? "Front" : "Back"), Vector3(0.05f, kChairSeat, 0.05f), frame,
                  floor + Vector3(side * 0.24f, kChairSeat * 0.5f + 0.02f, z), 0.015f);
        Block(rocker, std::string("Arm") + s, Vector3(0.06f, 0.05f, 0.5f), frame, floor + Vector3(side * 0.28f, kChairSeat + 0.25f, 0.0f), 0.02f);
    }
    Solid(room.solids, "RockingChairSolid", kRockingChair + Vector3(0.0f, kChairSeat * 0.5f, 0.0f), Vector3(0.55f, kChairSeat, 0.5f));

    platform::GameObject* seat = Group(rocker, "RockingChairSeat", floor);
    seat->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    auto* box = seat->AddComponent<platform::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(Vector3(0.0f, kChairSeat + 0.25f, 0.05f));
    box->SetSize(Vector3(0.55f, 0.9f, 0.7f));
    auto* captor = seat->AddComponent<CaptureCharacter>();
    captor->ParentAnchorWhenCaptured = seat->transform();
    captor->CharacterType = CharacterType::Any;
    captor->AdultPositionWhenCaptured = Vector3(0.0f, kChairSeat - kAdultHips + feet.adult, 0.05f);
    captor->KidPositionWhenCaptured = Vector3(0.0f, kChairSeat - kKidHips + feet.kid, 0.05f);
    captor->BabyPositionWhenCaptured = Vector3(0.0f, kChairSeat + feet.baby, 0.0f);
    captor->CatPositionWhenCaptured = Vector3(0.0f, kChairSeat + feet.cat, 0.0f);
    platform::GameObject* touch = platform::GameObject::Create("RockingChairSeatTouch", seat->transform());
    touch->transform()->SetLocalPosition(Vector3(0.0f, kChairSeat + 0.45f, -0.3f));
    touch->AddComponent<platform::BoxTouchArea>()->size = Vector2(0.55f, 1.0f);
    touch->AddComponent<CaptureCharacterTouch>()->CaptureCharacter = captor;
    captor->TouchDetector = touch->GetComponent<platform::BoxTouchArea>();
    seat->AddComponent<RockinChair>()->RockingChairView = rocker;
}

// Plushes lie beside the sleeper's head, on the mattress by the pillow.
BedPlush* MakeBedPlush(Interactable* toy) {
    if (!toy) return nullptr;
    auto* plush = toy->gameObject()->AddComponent<BedPlush>();
    plush->leftPlushPositionInBed = Vector3(0.42f, kBedHeight + 0.12f, 0.5f);
    plush->rightPlushPositionInBed = Vector3(-0.42f, kBedHeight + 0.12f, 0.5f);
    const float cradleFloor = kCradleTop - kCradleRockHeight;
    plush->leftPlushPositionInCradle = Vector3(0.28f, cradleFloor + 0.12f, 0.16f);
    plush->rightPlushPositionInCradle = Vector3(-0.28f, cradleFloor + 0.12f, 0.16f);
    return plush;
}

Interactable* FindToy(HouseLayout& house, int roomNumber, const char* name) {
    platform::Transform* t = PartsOfRoom(house, roomNumber).interactables->Find(name);
    return t ? t->GetComponent<Interactable>() : nullptr;
}

void StartInBed(BedPlush* plush, KidsBed* bed, const char* side) {
    if (!plush || !bed) return;
    plush->startingBedView = bed->BedView;
    plush->startingBed = bed;
    plush->startingSide = side;
}

}  // namespace

void PlaceBeds(HouseLayout& house) {
    const FamilyFeet feet = FeetOf(house);
    RoomParts children = PartsOfRoom(house, kChildrensBedroom);
    RoomParts parents = PartsOfRoom(house, kParentsBedroom);
    const Vector2 kidsBed{kKidsBedWidth, kKidsBedLength};
    const Vector2 doubleBed{kDoubleBedWidth, kDoubleBedLength};

    KidsBed* blue = nullptr;
    KidsBed* pink = nullptr;
    if (platform::Transform* bed = children.view->Find("BlueBed"))
        blue = MakeSleepingBed(bed, "BlueBed", kidsBed, CharacterType::Any_Kid | CharacterType::Cat, feet);
    if (platform::Transform* bed = children.view->Find("PinkBed"))
        pink = MakeSleepingBed(bed, "PinkBed", kidsBed, CharacterType::Any_Kid | CharacterType::Cat, feet);
    if (blue) MakeBlanketTouch(children.view, "KidsBedsBlanketTouch", blue, pink, kidsBed);
    MakeRockingCradle(children, feet);

    if (platform::Transform* bed = parents.view->Find("DoubleBed")) {
        KidsBed* grownUps = MakeSleepingBed(bed, "DoubleBed", doubleBed, CharacterType::Any_GrownUp | CharacterType::Cat, feet);
        MakeBlanketTouch(parents.view, "DoubleBedBlanketTouch", grownUps, nullptr, doubleBed);
    }
    MakeRockingChair(parents, feet);

    MakeBedPlush(FindToy(house, 2, "Teddy"));
    StartInBed(MakeBedPlush(FindToy(house, kChildrensBedroom, "LittleTeddy")), blue, "Left");
    MakeBedPlush(MakeElephant(children, "Elephant", kElephant, Color(0.7f, 0.78f, 0.9f, 1.0f)));
    StartInBed(MakeBedPlush(MakeBunny(children, "Bunny", kBunny, Color(1.0f, 0.97f, 0.92f, 1.0f))), pink, "Right");
}

}  // namespace content
