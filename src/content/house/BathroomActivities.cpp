// The bathroom's washing things, added to the built house: the shower (captor, curtain, water,
// its tap, the puddle in front of it and the clothes a shower leaves on the floor), the toilet
// (captor, lid, bin) with its paper dispenser, the washbasin's tap, the squeezable soap and the
// diaper bag. Names are listed in docs/scene-bathroom.md. All positions are local to the
// furniture they belong to unless they say room-local.
#include <string>

#include "characters/BathroomClothes.h"
#include "characters/CaptureCharacter.h"
#include "characters/CaptureCharacterTouch.h"
#include "characters/Character.h"
#include "content/dock/Dock.h"
#include "content/house/Furnishings.h"
#include "content/house/Holders.h"
#include "content/house/House.h"
#include "content/house/Toolkit.h"
#include "content/house/props/BathThings.h"
#include "interaction/Bin.h"
#include "interaction/DragAndDropFromCluster.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/ReceiverCluster.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/BabyDiapers.h"
#include "rooms/BathroomPuddle.h"
#include "rooms/Bathroom_Tap.h"
#include "rooms/DiaperCluster.h"
#include "rooms/Shower.h"
#include "rooms/ShowerTapDetector.h"
#include "rooms/Shower_SpongeDetector.h"
#include "rooms/Soap.h"
#include "rooms/Toilet.h"
#include "rooms/ToiletCaptureCharacter.h"
#include "rooms/ToiletDetectCharacter.h"
#include "rooms/ToiletPaperDispenser.h"
#include "rooms/ToiletPaperDispenserReceiver.h"

namespace content {

namespace {

using platform::GameObject;
using platform::ProceduralMesh;
using platform::ProceduralTexture;
using platform::Transform;

// The bathroom's index in the house. It selects the room's parts in PlaceBathroom and the
// controller in layout->rooms, so it must match the order in which the rooms are listed.
constexpr int kBathroom = 5;

// The shower, as Bathroom.cpp builds it: a tray 1.4 wide and 1.6 deep, 0.12 high.
const Vector2 kTray{1.4f, 1.6f};
// The height on which characters stand and from which the curtain, the water and the receiver
// boxes are measured. It must follow the tray's height in MakeShower.
constexpr float kTrayTop = 0.12f;
constexpr float kCurtainHeight = 1.9f;
// Lies under the middle of the cone that MakeShower places at height 2.1, with the same z of 0.5,
// so the water starts at the visible head.
const Vector3 kShowerHead{0.0f, 2.05f, kTray.y * 0.5f - 0.3f};
const Vector3 kShowerKnob{-0.45f, 1.15f, kTray.y * 0.5f - 0.06f};
// The curtain's touch area moves between spots given in the rail's frame; the rail's place and
// scale fit those spots to this tray (over the gathered curtain at the right, or the whole front).
const Vector3 kCurtainRail{0.275f, 0.0f, -kTray.y * 0.5f + 0.15f};
const Vector3 kCurtainRailScale{0.705f, 1.25f, 1.0f};
const Vector2 kCurtainTouch{0.425f, 1.6f};
// Room-local: the puddle in front of the tray and the clothes beside it.
const Vector3 kPuddle{-3.75f, 0.0f, 0.8f};
// The blobs of the puddle and its receiver box are multiples of this radius, so one change scales
// them together. The box is 1.2 deep around z 0.8 and ends at 1.4, just short of the tray's front
// edge at 1.45.
constexpr float kPuddleRadius = 0.6f;
struct ClothesPiece {
    const char* name;
    Vector3 at;
    Color color;
    bool trousers;
};
// One row for each garment, handed to Shower in this order. The places begin at x -2.9, to the
// right of the puddle's box, which ends at -3.03.
const ClothesPiece kShowerClothes[] = {
    {"ShowerShirt", {-2.9f, 0.0f, 0.95f}, {0.45f, 0.65f, 0.95f, 1.0f}, false},
    {"ShowerTrousers", {-2.45f, 0.0f, 0.7f}, {0.35f, 0.4f, 0.6f, 1.0f}, true},
    {"ShowerTowelShirt", {-2.0f, 0.0f, 1.0f}, {1.0f, 0.6f, 0.55f, 1.0f}, false},
};

// The toilet, as Bathroom.cpp builds it: the seat ring 0.46 high over the bowl at z -0.12.
constexpr float kSeatTop = 0.5f;
const Vector3 kBowl{0.0f, 0.0f, -0.12f};
const Vector3 kLidHinge{0.0f, 0.5f, 0.1f};
// Hip heights of the sitting poses above the feet, and how far sitters sit back.
constexpr float kAdultHips = 0.45f;
constexpr float kKidHips = 0.3f;
// Added along +z, towards the cistern, and used for adults and kids only.
constexpr float kSitBack = 0.05f;

// Room-local: the paper dispenser on the back wall between the washbasin and the toilet, and
// the diaper bag on the floor by the wall.
const Vector3 kDispenser{2.5f, 0.75f, 2.98f};
constexpr float kRollRadius = 0.1f;
const Vector3 kDiaperBag{4.0f, 0.0f, 0.4f};
const Vector3 kDiaperBagSize{0.55f, 0.4f, 0.36f};

const Color kChrome{0.8f, 0.83f, 0.88f, 1.0f};
const Color kWater{0.55f, 0.8f, 1.0f, 0.75f};

// About 150 times 0.75, or 112 drops, are in the air at once. Raising the rate or the lifetime
// raises that number in proportion.
constexpr SprayDesign kShowerRain{.color = {0.4f, 0.72f, 1.0f, 0.95f}, .rate = 150.0f, .lifetime = 0.75f, .speed = 1.6f, .size = 0.085f,
                                  .sizeAtEnd = 0.8f, .gravity = 0.4f, .coneAngle = 18.0f, .radius = 0.14f};
constexpr SprayDesign kTapStream{.color = {0.4f, 0.72f, 1.0f, 0.95f}, .rate = 50.0f, .lifetime = 0.35f, .speed = 0.5f, .size = 0.05f,
                                 .sizeAtEnd = 0.6f, .gravity = 0.3f, .coneAngle = 5.0f, .radius = 0.015f};
constexpr SprayDesign kSplash{.color = {0.75f, 0.9f, 1.0f, 0.9f}, .rate = 40.0f, .lifetime = 0.45f, .speed = 0.9f, .size = 0.07f,
                              .sizeAtEnd = 0.3f, .gravity = 0.3f, .coneAngle = 70.0f, .radius = 0.15f};
// A single burst, unlike the looping water: 22 a second for 1.2 seconds gives about 26 bubbles.
// The slightly negative gravity lets them drift upwards, and they grow to one and a half times
// their size.
constexpr SprayDesign kSoapBubbles{.color = {0.85f, 0.7f, 1.0f, 0.9f}, .rate = 22.0f, .lifetime = 1.4f, .speed = 0.4f, .size = 0.09f,
                                   .sizeAtEnd = 1.5f, .gravity = -0.02f, .coneAngle = 40.0f, .radius = 0.08f, .looping = false,
                                   .duration = 1.2f};

// Makes a trigger box on the layer for receivers of dragged things. The place of the object and
// the centre of the box are given apart, so the origin can stay on the floor and serve as an
// anchor for captured characters while the box sits higher.
GameObject* ReceiverBox(Transform* parent, const std::string& name, const Vector3& at, const Vector3& centre, const Vector3& size) {
    GameObject* go = Group(parent, name, at);
    go->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    auto* box = go->AddComponent<platform::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(centre);
    box->SetSize(size);
    return go;
}

// Makes a flat area for fingers on an object of its own, so callers can add their detector beside
// it and hand the object to the component that controls it.
platform::BoxTouchArea* TouchArea(Transform* parent, const std::string& name, const Vector3& at, Vector2 size) {
    GameObject* go = Group(parent, name, at);
    auto* area = go->AddComponent<platform::BoxTouchArea>();
    area->size = size;
    return area;
}

// Whoever goes in stands on the tray, facing out.
void PoseInShower(CaptureCharacter& captor, const FamilyFeet& feet) {
    // The stall itself is the anchor, so the positions below count from the shower's origin on the
    // floor.
    captor.ParentAnchorWhenCaptured = captor.transform();
    captor.CharacterType = CharacterType::Any;
    // The height is the tray's top plus the offset for this kind of character, so that the feet
    // and not the character's origin meet the tray. With a tray of 0.12 the origin stands at 0.12
    // + feet.adult.
    captor.AdultPositionWhenCaptured = Vector3(0.0f, kTrayTop + feet.adult, 0.1f);
    captor.KidPositionWhenCaptured = Vector3(0.0f, kTrayTop + feet.kid, 0.1f);
    captor.BabyPositionWhenCaptured = Vector3(0.0f, kTrayTop + feet.baby, 0.0f);
    captor.CatPositionWhenCaptured = Vector3(0.0f, kTrayTop + feet.cat, 0.0f);
    captor.AdultAnimationWhenCaptured = captor.KidAnimationWhenCaptured = CharacterAnimation::IDLE;
    captor.BabyAnimationWhenCaptured = captor.CatAnimationWhenCaptured = CharacterAnimation::IDLE;
}

// A striped curtain on a pivot at the right end of the rail; its x scale gathers it there.
Transform* MakeCurtain(Transform* stall) {
    Shape(stall, "ShowerCurtainRailBar", ProceduralMesh::Cylinder(0.018f, kTray.x, 10), Paint(kChrome),
          Vector3(0.0f, kTrayTop + kCurtainHeight + 0.06f, -kTray.y * 0.5f + 0.02f), Vector3(0.0f, 0.0f, 90.0f));
    // The pivot lies at the curtain's right edge, 0.02 inside the tray's, and at its lower edge,
    // 0.1 above the tray. The cloth then reaches from 0.22 to 2.12 and covers the bar at 2.08.
    GameObject* pivot = Group(stall, "ShowerCurtain", Vector3(kTray.x * 0.5f - 0.02f, kTrayTop + 0.1f, -kTray.y * 0.5f + 0.02f));
    // The cloth is 1.36 wide and its middle is shifted 0.68 to the left, which puts its right edge
    // on the pivot. Without the shift, scaling x would draw it together towards its middle.
    Block(pivot->transform(), "ShowerCurtainCloth", Vector3(kTray.x - 0.04f, kCurtainHeight, 0.025f),
          Pattern(ProceduralTexture::Stripes(Color(0.55f, 0.85f, 0.95f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 5, true), Vector2(2.0f, 1.0f)),
          Vector3(-(kTray.x - 0.04f) * 0.5f, kCurtainHeight * 0.5f, 0.0f), 0.01f);
    // The curtain starts open, gathered at the right. The scale comes from Shower, so the look
    // agrees with the state it counts as open.
    pivot->transform()->SetLocalScale(Vector3(Shower::kCurtainOpenScaleX, 1.0f, 1.0f));
    return pivot->transform();
}

// The falling water: drops from the head, a faint column of glassy water and a splash on the tray.
GameObject* MakeShowerWater(Transform* stall) {
    // All the water hangs under one object, so Shower gets a single handle for it. The group stays
    // at the stall's origin and its children use the stall's coordinates.
    GameObject* water = Group(stall, "ShowerWater", Vector3(0.0f));
    // The half turn about x makes the spray point down. The splash below has no turn, so it sprays
    // the opposite way, up from the tray.
    MakeSpray(water->transform(), "ShowerRain", kShowerHead + Vector3(0.0f, -0.06f, 0.0f), kShowerRain, Vector3(180.0f, 0.0f, 0.0f));
    // The distance from the head to the tray, 2.05 - 0.12 = 1.93. The column is placed by its
    // middle, at 0.12 + 0.965, so it fills exactly that gap.
    const float column = kShowerHead.y - kTrayTop;
    Shape(water->transform(), "ShowerWaterColumn", ProceduralMesh::Cone(0.22f, column, 20), Glass(Color(0.55f, 0.8f, 1.0f, 0.3f)),
          Vector3(kShowerHead.x, kTrayTop + column * 0.5f, kShowerHead.z));
    MakeSpray(water->transform(), "ShowerSplash", Vector3(kShowerHead.x, kTrayTop + 0.02f, kShowerHead.z), kSplash);
    return water;
}

// Puts BathroomPuddle on the object with the receiver box and gives it the visible water as a
// separate child, so the look can be changed without changing the box. The box stands on the floor
// and is 0.4 high.
BathroomPuddle* MakePuddle(RoomParts& room) {
    GameObject* area = ReceiverBox(room.view, "ShowerPuddle", kPuddle, Vector3(0.0f, 0.2f, 0.0f),
                                   Vector3(kPuddleRadius * 2.4f, 0.4f, kPuddleRadius * 2.0f));
    // The small lift and the growing thicknesses keep the upper faces apart: the main puddle ends
    // at 0.011 above the floor, the side blobs at 0.012 and the shine at 0.013. At equal heights
    // the overlapping discs would flicker.
    GameObject* view = Group(area->transform(), "ShowerPuddleView", Vector3(0.0f, 0.006f, 0.0f));
    const MaterialPtr water = Glass(kWater);
    Shape(view->transform(), "PuddleMain", ProceduralMesh::Cylinder(kPuddleRadius, 0.01f, 32), water, Vector3(0.0f))
        ->transform()
        ->SetLocalScale(Vector3(1.0f, 1.0f, 0.7f));
    Shape(view->transform(), "PuddleSide", ProceduralMesh::Cylinder(kPuddleRadius * 0.45f, 0.012f, 24), water,
          Vector3(kPuddleRadius * 0.75f, 0.0f, -kPuddleRadius * 0.25f));
    Shape(view->transform(), "PuddleDrop", ProceduralMesh::Cylinder(kPuddleRadius * 0.18f, 0.012f, 16), water,
          Vector3(-kPuddleRadius * 0.8f, 0.0f, -kPuddleRadius * 0.45f));
    Shape(view->transform(), "PuddleShine", ProceduralMesh::Cylinder(kPuddleRadius * 0.2f, 0.014f, 16), Glow(Color(0.9f, 0.97f, 1.0f, 1.0f)),
          Vector3(-kPuddleRadius * 0.25f, 0.0f, kPuddleRadius * 0.15f));
    auto* puddle = area->AddComponent<BathroomPuddle>();
    puddle->PuddleView = view->transform();
    return puddle;
}

// Puts the captor and Shower on one stall object, then makes the curtain, knob, water, sponge
// area, puddle and clothes and hands each to Shower. The stall sits at the origin of the shower's
// group, so both share one frame; the puddle and the clothes take room-local places instead.
Shower* MakeShowerStall(RoomParts& room, Transform* showerLook, const FamilyFeet& feet) {
    // The box is 1.8 high with its middle 0.9 above the tray, so it starts at the tray's top and
    // not at the floor.
    GameObject* stall = ReceiverBox(showerLook, "ShowerStall", Vector3(0.0f), Vector3(0.0f, kTrayTop + 0.9f, 0.0f),
                                    Vector3(kTray.x, 1.8f, kTray.y));
    auto* captor = stall->AddComponent<CaptureCharacter>();
    PoseInShower(*captor, feet);
    auto* shower = stall->AddComponent<Shower>();
    // The index is used directly, so the layout must already hold the bathroom's entry when this
    // runs.
    shower->roomController = room.layout->rooms[static_cast<std::size_t>(kBathroom)];

    // A drag that begins on the showering character pulls it out.
    platform::BoxTouchArea* out = TouchArea(stall->transform(), "ShowerStallTouch", Vector3(0.0f, 1.0f, -0.55f), Vector2(0.75f, 1.8f));
    // The link goes both ways: the touch object knows which captor to release from, and the captor
    // and Shower know the area.
    out->gameObject()->AddComponent<CaptureCharacterTouch>()->CaptureCharacter = captor;
    captor->TouchDetector = out;
    shower->touchDetectorShower = out;

    shower->ShowerCurtainView = MakeCurtain(stall->transform());
    GameObject* rail = Group(stall->transform(), "ShowerCurtainTouchRail", kCurtainRail);
    rail->transform()->SetLocalScale(kCurtainRailScale);
    // In the stall's frame the middle is at x 0.275 + 0.39 * 0.705 = 0.55 and y 0.88 * 1.25 = 1.1.
    // The scaled size is about 0.3 by 2, so the area covers x 0.4 to 0.7, over the gathered
    // curtain. Rail, scale, spot and size depend on one another; change them together.
    platform::BoxTouchArea* curtain = TouchArea(rail->transform(), "ShowerCurtainTouch", Vector3(0.39f, 0.88f, -0.15f), kCurtainTouch);
    auto* curtainTap = curtain->gameObject()->AddComponent<ShowerTapDetector>();
    curtainTap->Shower = shower;
    // The curtain and the knob use the same detector class, and target alone tells their taps
    // apart.
    curtainTap->target = ShowerTapDetector::Target::Curtain;
    shower->showerCurtainTapDetector = curtain->gameObject();

    Shape(stall->transform(), "ShowerKnob", ProceduralMesh::Cylinder(0.07f, 0.05f, 20), Paint(kChrome), kShowerKnob,
          Vector3(90.0f, 0.0f, 0.0f));
    Block(stall->transform(), "ShowerKnobLever", Vector3(0.14f, 0.03f, 0.03f), Paint(Color(1.0f, 0.55f, 0.5f, 1.0f)),
          kShowerKnob + Vector3(0.0f, 0.0f, -0.04f), 0.01f);
    // The area is 0.3 wide over a knob of 0.14, which gives a finger some room, and lies a little
    // in front of the knob and its lever.
    platform::BoxTouchArea* knob = TouchArea(stall->transform(), "ShowerTapTouch", kShowerKnob + Vector3(0.0f, 0.0f, -0.08f), Vector2(0.3f, 0.3f));
    auto* waterTap = knob->gameObject()->AddComponent<ShowerTapDetector>();
    waterTap->Shower = shower;
    waterTap->target = ShowerTapDetector::Target::Water;
    shower->showerTapDetector = knob->gameObject();

    shower->RunningWaterParticles = MakeShowerWater(stall->transform());
    // The box reaches 2.0 up from the tray and stays 0.05 inside each of its edges, so a sponge
    // counts only when it is over the tray.
    GameObject* sponge = ReceiverBox(stall->transform(), "ShowerSpongeArea", Vector3(0.0f), Vector3(0.0f, kTrayTop + 1.0f, 0.0f),
                                     Vector3(kTray.x - 0.1f, 2.0f, kTray.y - 0.1f));
    sponge->AddComponent<Shower_SpongeDetector>()->shower = shower;
    // The puddle hangs under the room's view and not under the stall, because its place is
    // room-local.
    shower->BathroomPuddle = MakePuddle(room);
    for (const ClothesPiece& piece : kShowerClothes)
        shower->Clothes.push_back(MakeShowerClothes(room, piece.name, piece.at, piece.color, piece.trousers));
    return shower;
}

// Adds three receivers to the toilet: the bowl with the lid and the bin, the seat that captures
// characters, and the cistern. Toilet is made first because the seat's components need a pointer
// to it.
void MakeToiletActivity(Transform* toiletLook, const FamilyFeet& feet) {
    // The lid lies on the seat, hinged at its back; a quarter turn stands it up.
    GameObject* hinge = Group(toiletLook, "ToiletLid", kLidHinge);
    // The cover's middle is 0.22 in front of the hinge, which centres it over the bowl and leaves
    // its back edge at the hinge. Turning the hinge therefore swings the cover up and does not
    // spin it in place.
    Block(hinge->transform(), "ToiletLidCover", Vector3(0.46f, 0.035f, 0.46f), Paint(Color(0.7f, 0.88f, 1.0f, 1.0f)),
          Vector3(0.0f, 0.0f, kBowl.z - kLidHinge.z), 0.03f);

    GameObject* bowl = ReceiverBox(toiletLook, "ToiletBowl", Vector3(0.0f), Vector3(0.0f, kSeatTop + 0.2f, kBowl.z), Vector3(0.5f, 0.5f, 0.5f));
    auto* toilet = bowl->AddComponent<Toilet>();
    toilet->ToiletTop = hinge->transform();
    // Things thrown in are flushed away; the lid lifts for them too.
    auto* bin = bowl->AddComponent<Bin>();
    // Toilet and Bin move the same hinge, so both must agree on its pose. The open and closed
    // positions are equal, so for the bin only the rotation changes, with the angle taken from
    // Toilet.
    bin->BinTopView = hinge->transform();
    bin->BinTopPositionOpen = bin->BinTopPositionClosed = kLidHinge;
    bin->BinTopRotationOpen = Vector3(Toilet::kLidOpenDegrees, 0.0f, 0.0f);
    bin->BinTopRotationClosed = Vector3(0.0f);

    // The object stands at floor height under the middle of the bowl, so the captured positions
    // below count from there. Its box reaches from 0.35 to 1.25, high enough for a character's
    // body, and overlaps the bowl's box.
    GameObject* seat = ReceiverBox(toiletLook, "ToiletSeat", kBowl, Vector3(0.0f, kSeatTop + 0.3f, 0.05f), Vector3(0.55f, 0.9f, 0.6f));
    auto* captor = seat->AddComponent<CaptureCharacter>();
    captor->ParentAnchorWhenCaptured = seat->transform();
    captor->CharacterType = CharacterType::Any;
    // Puts the hips on the seat: the feet belong at the seat's height less the hips' height. For
    // an adult that is 0.5 - 0.45 = 0.05 above the floor, for a kid 0.5 - 0.3 = 0.2, each plus its
    // own feet offset.
    captor->AdultPositionWhenCaptured = Vector3(0.0f, kSeatTop - kAdultHips + feet.adult, kSitBack);
    captor->KidPositionWhenCaptured = Vector3(0.0f, kSeatTop - kKidHips + feet.kid, kSitBack);
    // Babies and cats have no hip height taken off, so their feet are placed on the seat itself.
    captor->BabyPositionWhenCaptured = Vector3(0.0f, kSeatTop + feet.baby, 0.0f);
    captor->CatPositionWhenCaptured = Vector3(0.0f, kSeatTop + feet.cat, 0.0f);
    seat->AddComponent<ToiletCaptureCharacter>()->Toilet = toilet;
    // The area starts at 0.45 and ends at 1.45, over the sitter, and lies in front of the body so
    // that a finger can reach it.
    platform::BoxTouchArea* touch = TouchArea(seat->transform(), "ToiletSeatTouch", Vector3(0.0f, kSeatTop + 0.45f, -0.35f), Vector2(0.55f, 1.0f));
    touch->gameObject()->AddComponent<CaptureCharacterTouch>()->CaptureCharacter = captor;
    captor->TouchDetector = touch;
    toilet->CaptureCharacterTouch = touch->gameObject();

    // The box has the same size and place as the cistern block in MakeToilet, so it must follow
    // any change there.
    ReceiverBox(toiletLook, "ToiletCistern", Vector3(0.0f), Vector3(0.0f, 0.72f, 0.2f), Vector3(0.5f, 0.45f, 0.22f))
        ->AddComponent<ToiletDetectCharacter>();
}

// The holder's look: a chrome bracket, the roll (its width shrinks with the sheets) and the
// hanging end of paper, which creeps back to the wall as the roll thins.
void MakeDispenserLook(RoomParts& room, ToiletPaperDispenser& dispenser) {
    // Builds only what is seen and hands the dispenser the two parts it moves, the roll and the
    // paper's end. The sheets that can be pulled off belong to the pile in MakePaperDispenser.
    GameObject* holder = Group(room.view, "ToiletPaperHolder", kDispenser);
    Transform* t = holder->transform();
    Block(t, "ToiletPaperBracket", Vector3(0.28f, 0.05f, 0.16f), Paint(kChrome), Vector3(0.0f, kRollRadius + 0.03f, 0.02f), 0.02f);
    // The quarter turn lays the cylinder's axis, its local y, along the room's x. The roll's width
    // is therefore its local y scale, and its radius the other two.
    GameObject* roll = Group(t, "ToiletRoll", Vector3(0.0f), Vector3(0.0f, 0.0f, 90.0f));
    Shape(roll->transform(), "ToiletRollPaper", ProceduralMesh::Cylinder(kRollRadius, 0.2f, 24), Paint(Color(1.0f, 1.0f, 1.0f, 1.0f)),
          Vector3(0.0f));
    // The core hangs under the holder and not under the roll, so it keeps its width when the roll
    // shrinks. It is 0.01 longer than the paper and shows at both ends from the start.
    Shape(t, "ToiletRollCore", ProceduralMesh::Cylinder(0.035f, 0.21f, 12), Paint(Color(0.8f, 0.65f, 0.45f, 1.0f)), Vector3(0.0f),
          Vector3(0.0f, 0.0f, 90.0f));
    // The frame turns the hanging paper's steps (local x) towards the wall, a fifth as long.
    GameObject* frame = Group(t, "ToiletPaperFrame", Vector3(0.0f, 0.0f, -kRollRadius), Vector3(0.0f, 90.0f, 0.0f));
    // Every step of the paper shrinks with this: 0.1 along the paper's local x becomes 0.02 in
    // depth.
    frame->transform()->SetLocalScale(Vector3(0.2f));
    GameObject* paper = Group(frame->transform(), "ToiletPaperEnd", Vector3(0.0f));
    GameObject* sheet = Block(paper->transform(), "ToiletPaperSheet", Vector3(0.19f, 0.3f, 0.006f), Paint(Color(1.0f, 1.0f, 1.0f, 1.0f)),
                              Vector3(0.0f), 0.002f, Vector3(0.0f, -90.0f, 0.0f));
    // Undoes the frame for the visible sheet: 5 * 0.2 = 1 restores its size, and the turn of -90
    // degrees cancels the frame's 90. If the frame's scale changes, this one must change
    // inversely.
    sheet->transform()->SetLocalScale(Vector3(5.0f));
    // After the frame's scale this is 0.15 down, half the sheet's height of 0.3, so the upper edge
    // meets the middle of the roll's front.
    sheet->transform()->SetLocalPosition(Vector3(0.0f, -0.75f, 0.0f));
    dispenser.ToiletRollView = roll->transform();
    dispenser.ToiletPaperView = paper->transform();
}

void MakePaperDispenser(RoomParts& room) {
    // The separation is zero, so all the sheets wait in one spot; they are hidden, so the overlap
    // does not show.
    const PileDesign d{.name = "ToiletPaperDispenser",
                       // The hidden sheets wait in front of the wall, where a finger's carry reaches.
                       .base = kDispenser + Vector3(0.0f, -0.1f, -0.35f),
                       .memberHalfHeight = 0.01f,
                       .separation = Vector2(0.0f, 0.0f),
                       .maxMembers = ToiletPaperDispenser::kSheetsPerRoll,
                       .boxCentre = kDispenser + Vector3(0.0f, -0.05f, -0.15f),
                       .boxSize = Vector3(0.45f, 0.45f, 0.3f),
                       .touchCentre = kDispenser + Vector3(0.0f, -0.12f, -0.13f),
                       .touchSize = Vector2(0.3f, 0.4f)};
    Pile pile = MakePile(room, d);
    pile.holder->HideMembers = true;
    // MakePile names the touch object after the pile. Both uses below check the pointer, so
    // without it the dispenser is still made but gets no touch area.
    platform::Transform* touch = pile.holder->transform()->Find(d.name + "Touch");
    // The dispenser decides when its paper can be pulled again.
    if (touch) touch->GetComponent<DragAndDropFromCluster>()->RestoreTouchAfterReleasting = false;
    // Makes exactly as many sheets as the pile's maxMembers, since both take the count from the
    // dispenser. The number in the name keeps the sheets apart.
    for (int k = 0; k < ToiletPaperDispenser::kSheetsPerRoll; ++k)
        MakePaperSheet(pile.members, "ToiletPaperSheet" + std::to_string(k), PileSlot(d, k));
    auto* dispenser = pile.holder->gameObject()->AddComponent<ToiletPaperDispenser>();
    if (touch) dispenser->TouchDetector = touch->GetComponent<platform::BoxTouchArea>();
    MakeDispenserLook(room, *dispenser);

    // A separate receiver in front of the holder that passes on to the same dispenser. It hangs
    // under room.interactables with room-local coordinates.
    GameObject* slot = ReceiverBox(room.interactables, "ToiletPaperRollSlot", kDispenser + Vector3(0.0f, 0.0f, -0.15f), Vector3(0.0f),
                                   Vector3(0.5f, 0.5f, 0.35f));
    slot->AddComponent<ToiletPaperDispenserReceiver>()->ToiletPaperDispenser = dispenser;
}

void MakeWashbasinTap(RoomParts& room, Transform* basin) {
    constexpr float kBasinTop = 0.9f;
    // The stream, the drops and the splash are placed from here and from the basin's top. The
    // stream is 0.15 long and runs from 1.06 down to 0.91, so its end dips just under the bowl's
    // face at 0.917.
    const Vector3 spout{0.0f, kBasinTop + 0.16f, 0.16f};
    // The handle is a group with the bar centred on its origin, so the tap can turn the bar and
    // cap together about their middle.
    GameObject* handle = Group(basin, "WashbasinTapHandle", Vector3(0.0f, kBasinTop + 0.24f, 0.2f));
    const MaterialPtr red = Paint(Color(1.0f, 0.55f, 0.5f, 1.0f));
    Block(handle->transform(), "WashbasinTapHandleBar", Vector3(0.18f, 0.035f, 0.035f), red, Vector3(0.0f), 0.012f);
    Shape(handle->transform(), "WashbasinTapHandleCap", ProceduralMesh::Sphere(0.03f, 12, 8), Paint(kChrome), Vector3(0.0f, 0.0f, -0.02f));
    GameObject* water = Group(basin, "WashbasinWater", Vector3(0.0f));
    Shape(water->transform(), "WashbasinWaterStream", ProceduralMesh::Cylinder(0.03f, 0.15f, 10), Glass(kWater),
          spout + Vector3(0.0f, -0.075f, -0.02f));
    MakeSpray(water->transform(), "WashbasinWaterDrops", spout + Vector3(0.0f, -0.02f, -0.02f), kTapStream, Vector3(180.0f, 0.0f, 0.0f));
    MakeSpray(water->transform(), "WashbasinWaterSplash", Vector3(0.0f, kBasinTop + 0.02f, 0.0f), kSplash);
    // The area is centred 0.2 above the top and lies in front of the handle, covering the spout as
    // well, so a tap on either part of it counts.
    platform::BoxTouchArea* touch = TouchArea(basin, "WashbasinTapTouch", Vector3(0.0f, kBasinTop + 0.2f, 0.0f), Vector2(0.4f, 0.35f));
    auto* tap = touch->gameObject()->AddComponent<Bathroom_Tap>();
    tap->Water = water;
    tap->Tap = handle->transform();
    tap->RoomController = room.layout->rooms[static_cast<std::size_t>(kBathroom)];
}

// Works on the soap that BuildBathroom has already placed, found by its name. If the soap, its
// touch area or its view is absent, nothing is added and the soap stays as it was.
void MakeSqueezableSoap(RoomParts& room) {
    Interactable* soap = ThingNamed(room, "Soap");
    if (!soap || !soap->TouchCollider || !soap->View) return;
    auto* squeeze = soap->TouchCollider->gameObject()->AddComponent<Soap>();
    squeeze->SoapView = soap->View->transform();
    squeeze->touchDetector = soap->TouchCollider;
    // The spray is a child of the soap's view, so the bubbles come from wherever the soap has been
    // carried.
    squeeze->Bubbles = MakeSpray(soap->View->transform(), "SoapBubbles", Vector3(0.0f, 0.05f, 0.0f), kSoapBubbles)->gameObject();
}

void MakeDiaperBag(RoomParts& room, Character* baby) {
    GameObject* bag = Group(room.view, "DiaperBag", kDiaperBag);
    Transform* t = bag->transform();
    const MaterialPtr cloth = Pattern(ProceduralTexture::Dots(Color(1.0f, 0.9f, 0.55f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 4, 0.25f));
    Block(t, "DiaperBagBody", kDiaperBagSize, cloth, Vector3(0.0f, kDiaperBagSize.y * 0.5f, 0.0f), 0.08f);
    // A torus lies flat by itself, as the toilet seat does, and the quarter turn stands it up. Its
    // middle is at the bag's upper edge, so the lower half disappears in the bag and the upper
    // half forms a handle.
    Shape(t, "DiaperBagStrap", ProceduralMesh::Torus(0.2f, 0.025f, 24, 8), Paint(Color(0.95f, 0.6f, 0.5f, 1.0f)),
          Vector3(0.0f, kDiaperBagSize.y, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    // The solid is 0.1 lower than the bag and ends at 0.3, just below the pile's base at 0.32, so
    // the pack does not start inside it.
    Solid(room.solids, "DiaperBagSolid", kDiaperBag + Vector3(0.0f, kDiaperBagSize.y * 0.5f - 0.05f, 0.0f),
          kDiaperBagSize - Vector3(0.0f, 0.1f, 0.0f));

    // A pile of one. Its box is wider and deeper than the bag and reaches 0.25 above it, while the
    // touch area lies just in front of the bag's front face.
    const PileDesign d{.name = "DiaperBagPile",
                       .base = kDiaperBag + Vector3(0.0f, kDiaperBagSize.y - 0.08f, 0.0f),
                       .memberHalfHeight = 0.08f,
                       .maxMembers = 1,
                       .boxCentre = kDiaperBag + Vector3(0.0f, kDiaperBagSize.y * 0.5f + 0.1f, 0.0f),
                       .boxSize = Vector3(0.7f, kDiaperBagSize.y + 0.3f, 0.5f),
                       .touchCentre = kDiaperBag + Vector3(0.0f, kDiaperBagSize.y * 0.6f, -kDiaperBagSize.z * 0.5f - 0.02f),
                       .touchSize = Vector2(0.55f, 0.5f)};
    Pile pile = MakePile(room, d);
    // The pack takes its group from the holder, so the pile has to exist before the pack is made.
    BabyDiapers* pack = MakeDiapers(pile.members, PileSlot(d, 0), pile.holder->ClusterGroup);
    auto* events = pile.holder->gameObject()->AddComponent<DiaperCluster>();
    events->baby = baby;
    events->diaper = pack;
}

}  // namespace

// Runs after BuildBathroom, since it looks up the furniture by name. A piece that is not found
// only loses its own activity; the others are still added. The dispenser and the diaper bag stand
// at room-local places and need none of the three.
void PlaceBathroom(HouseLayout& house) {
    RoomParts room = PartsOfRoom(house, kBathroom);
    const FamilyFeet feet = FeetOf(house);
    if (Transform* shower = room.view->Find("Shower")) MakeShowerStall(room, shower, feet);
    if (Transform* toilet = room.view->Find("Toilet")) MakeToiletActivity(toilet, feet);
    if (Transform* basin = room.view->Find("Washbasin")) MakeWashbasinTap(room, basin);
    MakePaperDispenser(room);
    MakeSqueezableSoap(room);
    MakeDiaperBag(room, FindMember(house, FamilyMember::Baby));
}

}  // namespace content
