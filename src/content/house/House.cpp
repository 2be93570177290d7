#include "content/house/House.h"

#include <string>

#include "content/characters/Family.h"
#include "content/house/DayNight.h"
#include "content/house/Furnishings.h"
#include "content/house/Outside.h"
#include "content/hud/DayNightSlider.h"
#include "content/house/RoomShell.h"
#include "content/house/Rooms.h"
#include "content/house/Toolkit.h"
#include "core/CameraController2D.h"
#include "core/CameraFieldOfView.h"
#include "core/RoomController.h"
#include "platform/camera/Camera.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/render/CameraBlur.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "rooms/RescueLostThings.h"
#include "rooms/RoomInView.h"

namespace content {

namespace {

// Camera poses for room 1, local to the rig (the room change slides local X by 9.5 a room).
// A carried thing rides where its distance from the finger's ray origin (on the near plane)
// equals that of the point 7 units above it from the camera: about 3.5 units below the camera
// (3.55 .. 3.59 with the near plane at 0.05), kept in a box 5.7 to 11.2 units in front of it.
// So the camera stands that far above the carry height and 8.55 in front of the room, which
// puts the box from the vegetable bed at the front (z -2.85) to the things on the back
// furniture (z 2.65). Tablets keep the same pose: the box moves with the camera, so a farther
// camera would carry things behind the back wall. They see the room's full width at this field
// of view; screens wider than 2:1 narrow it (CameraFieldOfView) to fill theirs.
constexpr float kCarryDepth = 3.57f;  // below the camera
const Vector3 kPhonePosition{9.5f, kCarryHeight + kCarryDepth, -8.55f};
const Vector3 kPhoneRotation{25.0f, 0.0f, 0.0f};
const Vector3 kTabletPosition = kPhonePosition;
const Vector3 kTabletRotation = kPhoneRotation;
constexpr float kFieldOfView = 40.0f;
constexpr float kWideScreenRatio = 2.0f;  // width / height beyond which the view narrows
constexpr int kWideFieldOfView = 35;
constexpr float kNearClip = 0.05f;
constexpr float kFarClip = 200.0f;
const Color kSky{0.62f, 0.84f, 1.0f, 1.0f};

const Color kAmbient{0.58f, 0.56f, 0.58f, 1.0f};
const Vector3 kSunAngles{48.0f, -25.0f, 0.0f};
const Color kSunColor{1.0f, 0.95f, 0.85f, 1.0f};
constexpr float kSunIntensity = 0.5f;

using RoomBuilder = void (*)(RoomParts&);

// A thing is lost once its centre is this far below the floor or beyond the open front (its
// centre cannot get there resting on the floor), or past the middle of a wall.
constexpr float kRescueBelowFloor = 0.25f;
constexpr float kRescueBeyondFront = 0.2f;

platform::Camera* MakeCamera(platform::Scene& scene) {
    platform::GameObject* rig = platform::GameObject::Create("CameraRig", scene);
    platform::GameObject* eye = platform::GameObject::Create("MainCamera", rig->transform());
    eye->tag = platform::Camera::kMainCameraTag;
    eye->transform()->SetLocalPosition(kPhonePosition);
    eye->transform()->SetLocalEulerAngles(kPhoneRotation);
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = kFieldOfView;
    camera->nearClipPlane = kNearClip;
    camera->farClipPlane = kFarClip;
    camera->backgroundColor = kSky;
    // Only the room in view takes touches, and walls and furniture hide what is behind them;
    // the unseen lids over the rooms hide nothing.
    auto* raycaster = eye->AddComponent<platform::PointerRaycaster>();
    raycaster->areaFilter = &TouchableInRoomInView;
    raycaster->occluderMask = ~(1u << kLidLayer);
    eye->AddComponent<platform::CameraBlur>()->SetEnabled(false);
    auto* fit = eye->AddComponent<CameraController2D>();
    fit->CameraPosition_Phone = kPhonePosition;
    fit->CameraRotation_Phone = kPhoneRotation;
    fit->CameraPosition_Tablet = kTabletPosition;
    fit->CameraRotation_Tablet = kTabletRotation;
    auto* wide = eye->AddComponent<CameraFieldOfView>();
    wide->minRatio = kWideScreenRatio;
    wide->fieldOfView = kWideFieldOfView;
    return camera;
}

platform::Light* MakeLighting(platform::Scene& scene) {
    platform::RenderSettings::Of(platform::Engine::Current()).ambientLight = kAmbient;
    platform::GameObject* sun = platform::GameObject::Create("Sun", scene);
    sun->transform()->SetLocalEulerAngles(kSunAngles);
    auto* light = sun->AddComponent<platform::Light>();
    light->type = platform::LightType::Directional;
    light->color = kSunColor;
    light->intensity = kSunIntensity;
    return light;
}

RoomController* MakeRoom(platform::Scene& scene, int number, HouseLayout& layout, RoomBuilder build) {
    platform::GameObject* root = platform::GameObject::Create("Room" + std::to_string(number), scene);
    root->transform()->SetLocalPosition(Vector3(static_cast<float>(number) * room::kSpacing, 0.0f, 0.0f));
    RoomParts parts;
    parts.number = number;
    parts.root = root->transform();
    parts.view = Group(parts.root, "View", Vector3(0.0f))->transform();
    parts.solids = Group(parts.root, "Solids", Vector3(0.0f))->transform();
    parts.interactables = Group(parts.root, "Interactables", Vector3(0.0f))->transform();
    parts.layout = &layout;
    build(parts);

    auto* controller = root->AddComponent<RoomController>();
    controller->RoomView = parts.view;
    controller->InteractablesGroup = parts.interactables;
    controller->RoomNumber = number;
    // Things that leave the room (through a wall, off the front, below the floor) come home.
    auto* rescue = root->AddComponent<RescueLostThings>();
    rescue->InteractablesGroup = parts.interactables;
    rescue->boxMin = Vector3(-room::kHalfWidth, -kRescueBelowFloor, room::kFront - kRescueBeyondFront);
    rescue->boxMax = Vector3(room::kHalfWidth, room::kCeiling + kRescueBelowFloor, room::kBackWall + room::kBackWallDepth * 0.5f);
    return controller;
}

// Characters and toys change parents while playing (seated, docked, let go in another room,
// tucked into bed): every transform keeps room for a couple more children, and each room's
// look and things for the whole family and its toys, so no reparenting allocates in play.
constexpr int kSpareChildren = 2;
constexpr int kSpareInRoom = 24;

void LeaveRoomForNewChildren(platform::Transform* t) {
    t->ReserveChildren(t->childCount() + kSpareChildren);
    for (int i = 0; i < t->childCount(); ++i) LeaveRoomForNewChildren(t->GetChild(i));
}

void LeaveRoomForVisitors(platform::Scene& scene, HouseLayout& layout) {
    for (platform::GameObject* root : scene.RootObjects()) LeaveRoomForNewChildren(root->transform());
    for (RoomController* room : layout.rooms) {
        for (platform::Transform* group : {room->RoomView, room->InteractablesGroup, room->transform()})
            if (group) group->ReserveChildren(group->childCount() + kSpareInRoom);
    }
}

void BuildBackyardRoom(RoomParts& room) { room.layout->frontGate = BuildBackyard(room); }

}  // namespace

HouseLayout BuildHouse(platform::Scene& scene) {
    HouseLayout layout;
    layout.ambientLight = MakeAmbientLight(scene);
    layout.camera = MakeCamera(scene);
    platform::Light* sun = MakeLighting(scene);
    const RoomBuilder builders[] = {BuildKitchen,          BuildLivingRoom, BuildPlayRoom,    BuildParentsBedroom,
                                    BuildChildrensBedroom, BuildBathroom,   BuildBackyardRoom};
    int number = 0;
    for (RoomBuilder build : builders) layout.rooms.push_back(MakeRoom(scene, number++, layout, build));
    BuildFamily(layout);
    PlaceStorage(layout);
    PlaceWearables(layout);
    PlaceSeatsAndDock(layout);
    PlaceFoodAndClothes(layout);
    layout.environment = BuildOutside(scene);
    LightByTimeOfDay(*layout.ambientLight, scene, layout, sun);
    layout.dayNightSlider = BuildDayNightSlider(*layout.camera, *layout.ambientLight);
    // After the day and night, whose ambient light the curtains follow.
    PlaceBedtime(layout);
    PlaceCooking(layout);
    PlaceSandwiches(layout);  // after cooking: plates serve from its pool of plated dishes
    PlaceBathroom(layout);
    PlaceLaundry(layout);  // after the bathroom: the shower tells the machine of fallen clothes
    LeaveRoomForVisitors(scene, layout);
    return layout;
}

}  // namespace content
