// The bedrooms' touch toys: curtains drawn with a finger over each bedroom window, each with a
// sunbeam of slow motes that fades as they close and as night falls; bedside lamps that a tap
// switches; the ringing alarm clock on the parents' closet and the jumping one on the toy
// shelf; and the wardrobe, whose two doors open together and whose garments can be taken only
// while they are open. The curtains, lamps and wardrobe are the bedroom files' own pieces,
// found by name; the clocks are built here.
#include <memory>
#include <string>
#include <vector>

#include "characters/Clothes.h"
#include "content/house/Bedtime.h"
#include "content/house/House.h"
#include "content/house/Toolkit.h"
#include "core/Door.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/AlarmClock.h"
#include "rooms/AmbientLight.h"
#include "rooms/BedroomAlarm_Animate.h"
#include "rooms/ClosetDoor.h"
#include "rooms/Curtains.h"
#include "rooms/CurtainsTouchDetector.h"
#include "rooms/ToggleLights.h"
#include "rooms/WardrobeDoors.h"

namespace content {

namespace {

using platform::ProceduralMesh;

// The curtains' rod hangs this far above the window, and the panels reach this far below it;
// a closed panel overlaps the window's middle by this much.
constexpr float kRodAbove = 0.2f;
constexpr float kBelowSill = 0.3f;
constexpr float kBeyondFrame = 0.3f;
constexpr float kOverlap = 0.05f;
constexpr float kCurtainThickness = 0.06f;
constexpr float kHemBand = 0.25f;  // the curtains are drawn by a band this far around the hem

const Color kSunbeamColor{1.0f, 0.93f, 0.65f, Curtains::kFullSunbeamAlpha};

const Vector3 kRingingClock{3.95f, 1.2f, 2.6f};   // parents' bedroom, on the closet
const Vector3 kJumpingClock{3.3f, 1.5f, 2.6f};    // children's bedroom, on the toy shelf

const char* const kWardrobeOwners[] = {"Father", "Mother", "Son", "Daughter"};
constexpr int kGarmentsEach = 5;

struct Window {
    float centre;  // x, local to the room
    float width;
    float top;
    float bottom;
    float z;       // of the curtains
};

// The window behind a bedroom's curtains, read from the rod and the gathered panels.
Window WindowOf(platform::Transform* curtains) {
    platform::Transform* left = curtains->Find("CurtainLeft");
    platform::Transform* rod = curtains->Find("Rod");
    const float top = rod->localPosition().y - kRodAbove;
    const float panelCentre = left->localPosition().y;
    const float height = 2.0f * (top + kRodAbove - panelCentre);
    return {.centre = curtains->localPosition().x,
            .width = 2.0f * (-left->localPosition().x - 0.18f),
            .top = top,
            .bottom = top + kRodAbove + 0.5f - height,
            .z = left->localPosition().z};
}

// One drawn panel: a pivot at its outer edge, the cloth reaching inwards by its X scale.
platform::Transform* MakeDrape(platform::Transform* curtains, const std::string& name, const Window& w, float side,
                               const MaterialPtr& fabric) {
    const float reach = w.width * 0.5f + kBeyondFrame + kOverlap;
    const float height = w.top + kRodAbove - (w.bottom - kBelowSill);
    platform::GameObject* pivot = Group(curtains, name, Vector3(side * (w.width * 0.5f + kBeyondFrame), w.top + kRodAbove, w.z));
    platform::GameObject* cloth = Block(pivot->transform(), "Cloth", Vector3(reach, height, kCurtainThickness), fabric,
                                        Vector3(-side * reach * 0.5f, -height * 0.5f, 0.0f), 0.03f);
    for (int fold = 0; fold < 4; ++fold)
        Shape(cloth->transform(), "Fold" + std::to_string(fold), ProceduralMesh::Capsule(0.04f, height, 8, 4), fabric,
              Vector3((static_cast<float>(fold) - 1.5f) * reach * 0.24f, 0.0f, -0.03f));
    return pivot->transform();
}

platform::ParticleSystem* MakeSunbeam(platform::Transform* curtains, const std::string& name, const Window& w) {
    platform::GameObject* go = Group(curtains, name, Vector3(0.0f, (w.top + w.bottom) * 0.5f - 0.3f, w.z - 0.9f));
    auto* beams = go->AddComponent<platform::ParticleSystem>();
    beams->maxParticles = 14;
    beams->shape = platform::EmitShape::Sphere;
    beams->shapeRadius = w.width * 0.45f;
    beams->startLifetime = 5.0f;
    beams->startSpeed = 0.05f;
    beams->startSize = 0.9f;
    beams->sizeAtEnd = 1.2f;
    beams->emissionRate = 2.5f;
    beams->startColor = kSunbeamColor;
    beams->colorAtEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
    return beams;
}

// The touch area is a band along the curtain's hem, from below it to a little above the sill:
// higher up, the camera sees the back wall over the room's lid, which hides touch areas there.
void MakeCurtainTouch(platform::Transform* curtains, const std::string& name, const Window& w, float side, Curtains* owner) {
    const float width = w.width * 0.5f + kBeyondFrame;
    const float bottom = w.bottom - kBelowSill - kHemBand;
    const float top = w.bottom + kHemBand;
    platform::GameObject* go = Group(curtains, name, Vector3(side * width * 0.5f, (bottom + top) * 0.5f, w.z - 0.1f));
    go->AddComponent<platform::BoxTouchArea>()->size = Vector2(width, top - bottom);
    auto* detector = go->AddComponent<CurtainsTouchDetector>();
    detector->curtains = owner;
    detector->isLeftSide = side < 0.0f;
    detector->isRightSide = side > 0.0f;
}

void MakeDrawnCurtains(HouseLayout& house, int roomNumber, const char* name) {
    platform::Transform* curtains = PartsOfRoom(house, roomNumber).view->Find(name);
    if (!curtains || !curtains->Find("CurtainLeft") || !curtains->Find("Rod")) return;
    const Window w = WindowOf(curtains);
    MaterialPtr fabric;
    for (const char* gathered : {"CurtainLeft", "CurtainRight"}) {
        platform::Transform* panel = curtains->Find(gathered);
        if (!panel) continue;
        if (auto* look = panel->GetComponent<platform::MeshRenderer>(); look && !fabric) fabric = look->sharedMaterial;
        panel->gameObject()->SetActive(false);  // the drawn panels replace the gathered ones
    }
    auto* drawn = curtains->gameObject()->AddComponent<Curtains>();
    drawn->ambientLight = house.ambientLight;
    drawn->LeftCurtainView = MakeDrape(curtains, std::string(name) + "Left", w, -1.0f, fabric);
    drawn->RightCurtainView = MakeDrape(curtains, std::string(name) + "Right", w, 1.0f, fabric);
    drawn->Sunbeam = MakeSunbeam(curtains, std::string(name) + "Sunbeam", w);
    MakeCurtainTouch(curtains, std::string(name) + "LeftTouch", w, -1.0f, drawn);
    MakeCurtainTouch(curtains, std::string(name) + "RightTouch", w, 1.0f, drawn);
    if (house.ambientLight) house.ambientLight->curtains.push_back(drawn);
}

// A tap on the lamp's shade or foot switches its light.
void MakeTapLamp(platform::Transform* room, const char* name) {
    platform::Transform* lamp = room->Find(name);
    if (!lamp) return;
    platform::Transform* light = lamp->Find(std::string(name) + "Light");
    platform::GameObject* touch = Group(lamp, std::string(name) + "Touch", Vector3(0.0f, 0.3f, -0.22f));
    touch->AddComponent<platform::BoxTouchArea>()->size = Vector2(0.42f, 0.6f);
    auto* toggle = touch->AddComponent<ToggleLights>();
    toggle->LightObject = light ? light->gameObject() : nullptr;
    platform::Transform* shade = lamp->Find("Shade");
    toggle->LightScreen = shade ? shade->gameObject() : nullptr;
    toggle->LightView = lamp;
}

// A round red clock with two bells, its face towards the room.
platform::GameObject* MakeClockLook(platform::Transform* parent, const std::string& name, const Color& body) {
    platform::GameObject* clock = Group(parent, name, Vector3(0.0f));
    platform::Transform* t = clock->transform();
    Shape(t, "Case", ProceduralMesh::Cylinder(0.11f, 0.09f), Paint(body), Vector3(0.0f, 0.13f, 0.0f), Vector3(90.0f, 0.0f, 0.0f));
    Shape(t, "Face", ProceduralMesh::Cylinder(0.088f, 0.01f), Paint(Color(1.0f, 1.0f, 1.0f, 1.0f)), Vector3(0.0f, 0.13f, -0.046f),
          Vector3(90.0f, 0.0f, 0.0f));
    const MaterialPtr hands = Paint(Color(0.2f, 0.2f, 0.3f, 1.0f));
    Block(t, "HourHand", Vector3(0.012f, 0.05f, 0.006f), hands, Vector3(0.0f, 0.155f, -0.053f), 0.0f);
    Block(t, "MinuteHand", Vector3(0.065f, 0.01f, 0.006f), hands, Vector3(0.03f, 0.13f, -0.053f), 0.0f);
    const MaterialPtr brass = Paint(Color(1.0f, 0.85f, 0.3f, 1.0f));
    for (float side : {-1.0f, 1.0f}) {
        Shape(t, side < 0 ? "BellLeft" : "BellRight", ProceduralMesh::Sphere(0.04f, 10, 8), brass, Vector3(side * 0.075f, 0.24f, 0.0f));
        Shape(t, side < 0 ? "FootLeft" : "FootRight", ProceduralMesh::Sphere(0.018f, 8, 6), brass, Vector3(side * 0.06f, 0.018f, 0.0f));
    }
    return clock;
}

void AddClockTouch(platform::Transform* clock, const std::string& name, platform::GameObject** touch) {
    *touch = Group(clock, name, Vector3(0.0f, 0.14f, -0.1f));
    (*touch)->AddComponent<platform::BoxTouchArea>()->size = Vector2(0.34f, 0.34f);
}

// The ringing clock: its animator rattles it on the spot in "Alarm Clock" and stands still
// otherwise.
void MakeRingingClock(RoomParts& room) {
    platform::GameObject* clock = Group(room.view, "RingingAlarmClock", kRingingClock);
    MakeClockLook(clock->transform(), "Clock", Color(0.55f, 0.75f, 1.0f, 1.0f));
    auto still = std::make_shared<platform::AnimationClip>();
    still->name = "Idle";
    still->AddTrack("Clock", platform::AnimatedProperty::LocalEulerAngles, {{0.0f, Vector3(0.0f)}});
    auto ring = std::make_shared<platform::AnimationClip>();
    ring->name = AlarmClock::kRingState;
    ring->length = 1.8f;
    std::vector<platform::Keyframe3> shake{{0.0f, Vector3(0.0f)}};
    for (int i = 1; i <= 16; ++i)
        shake.push_back({0.1f * static_cast<float>(i), Vector3(0.0f, 0.0f, i % 2 ? 12.0f : -12.0f)});
    shake.push_back({1.8f, Vector3(0.0f)});
    ring->AddTrack("Clock", platform::AnimatedProperty::LocalEulerAngles, std::move(shake), false);
    ring->AddTrack("Clock", platform::AnimatedProperty::LocalPosition,
                   {{0.0f, Vector3(0.0f)}, {0.2f, Vector3(0.0f, 0.04f, 0.0f)}, {1.6f, Vector3(0.0f, 0.04f, 0.0f)}, {1.8f, Vector3(0.0f)}});
    auto* animator = clock->AddComponent<platform::Animator>();
    animator->AddState("Idle", still);
    animator->AddState(AlarmClock::kRingState, ring);
    platform::GameObject* touch = nullptr;
    AddClockTouch(clock->transform(), "RingingAlarmClockTouch", &touch);
    touch->AddComponent<AlarmClock>()->animator = animator;
}

void MakeJumpingClock(RoomParts& room) {
    platform::GameObject* clock = Group(room.view, "JumpingAlarmClock", kJumpingClock);
    platform::GameObject* view = MakeClockLook(clock->transform(), "JumpingAlarmClockView", Color(1.0f, 0.45f, 0.4f, 1.0f));
    platform::GameObject* touch = nullptr;
    AddClockTouch(clock->transform(), "JumpingAlarmClockTouch", &touch);
    touch->AddComponent<BedroomAlarm_Animate>()->AlarmView = view->transform();
}

std::vector<Clothes*> WardrobeGarments(RoomParts& room) {
    std::vector<Clothes*> clothes;
    for (const char* owner : kWardrobeOwners)
        for (int i = 1; i <= kGarmentsEach; ++i)
            if (platform::Transform* g = room.interactables->Find(std::string(owner) + "Garment" + std::to_string(i)))
                if (auto* garment = g->GetComponent<Clothes>()) clothes.push_back(garment);
    return clothes;
}

// Each leaf of the wardrobe is its own Door and swings itself; its WardrobeDoors lets the
// garments behind that leaf (its half of the shelves) be taken while it is open.
void MakeWardrobeDoors(RoomParts& room) {
    platform::Transform* wardrobe = room.view->Find("Wardrobe");
    if (!wardrobe) return;
    const std::vector<Clothes*> garments = WardrobeGarments(room);
    const float middle = wardrobe->position().x;
    for (const char* leaf : {"WardrobeDoorLeft", "WardrobeDoorRight"}) {
        platform::Transform* tap = wardrobe->Find(leaf);
        Door* door = tap ? tap->GetComponent<Door>() : nullptr;
        if (!door) continue;
        const bool left = std::string(leaf) == "WardrobeDoorLeft";
        auto* behind = tap->gameObject()->AddComponent<WardrobeDoors>();
        behind->door = door;
        for (Clothes* garment : garments)
            if ((garment->transform()->position().x < middle) == left) behind->wardrobeClothes.push_back(garment);
    }
}

// The closet's drawers hold no garments yet; each keeps a ClosetDoor for the ones it will.
void MakeClosetDrawers(RoomParts& room) {
    for (const char* drawer : {"ClosetDrawerBottom", "ClosetDrawerMiddle", "ClosetDrawerTop"})
        if (platform::Transform* tap = room.view->Find(std::string("Closet/") + drawer)) tap->gameObject()->AddComponent<ClosetDoor>();
}

}  // namespace

void PlaceBedroomProps(HouseLayout& house) {
    RoomParts parents = PartsOfRoom(house, kParentsBedroom);
    RoomParts children = PartsOfRoom(house, kChildrensBedroom);
    MakeDrawnCurtains(house, kParentsBedroom, "ParentsCurtains");
    MakeDrawnCurtains(house, kChildrensBedroom, "ChildrenCurtains");
    MakeTapLamp(parents.view, "BedsideLampLeft");
    MakeTapLamp(parents.view, "BedsideLampRight");
    MakeRingingClock(parents);
    MakeJumpingClock(children);
    MakeWardrobeDoors(parents);
    MakeClosetDrawers(parents);
}

}  // namespace content
