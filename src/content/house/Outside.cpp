/*
 * Builds the scenery around the house and the cars on the street, and returns the controller that
 * holds the cars. Fixed scenery goes under one root object, while the cars go under the
 * controller's object, so each tree is marked for the scenery render queue separately. The ground
 * strips, houses and lane marks are all placed from one set of shared constants along Z, so
 * changing a street edge moves what depends on it. Marking comes last because it reaches only
 * renderers that already exist.
 */
#include "content/house/Outside.h"

#include <vector>

#include "core/EnvironmentController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using platform::ProceduralTexture;

// The street runs along X behind the house; cars keep to two lanes (near: left to right).
constexpr float kStreetNear = 8.8f;
constexpr float kStreetFar = 16.8f;
constexpr float kSidewalkNear = 6.8f;
constexpr float kLeftEnd = -40.0f;
constexpr float kRightEnd = 110.0f;
constexpr float kFarEnd = 70.0f;
constexpr float kFrontEnd = -20.0f;
constexpr float kGroundY = -0.03f;
// Must stay beyond the far sidewalk, which ends at kStreetFar + 2 = 18.8.
constexpr float kAcrossTheRoad = 21.0f;   // front of the houses across the street
constexpr float kNeighbourSpacing = 9.0f;
// Twelve houses at a spacing of 9 run from x = -12 to 87, inside the ground's -40 to 110.
constexpr int kNeighbourCount = 12;
const Color kGrass{0.55f, 0.82f, 0.45f, 1.0f};
const Color kAsphalt{0.55f, 0.57f, 0.62f, 1.0f};
const Color kPavement{0.88f, 0.86f, 0.82f, 1.0f};
const Color kNeighbourWalls[4] = {{1.0f, 0.85f, 0.7f, 1.0f}, {0.8f, 0.9f, 1.0f, 1.0f}, {1.0f, 0.8f, 0.85f, 1.0f}, {0.85f, 0.95f, 0.8f, 1.0f}};
// Paints and names are paired by index, and BuildOutside reads three of each.
const Color kCarPaints[3] = {{1.0f, 0.35f, 0.3f, 1.0f}, {0.3f, 0.6f, 1.0f, 1.0f}, {1.0f, 0.8f, 0.25f, 1.0f}};
const char* kCarNames[3] = {"RedCar", "BlueCar", "YellowCar"};

// Each strip is centred between its two edges, so neighbours meet without overlap: the sidewalk
// covers z 6.8 to 8.8 and the street 8.8 to 16.8. Surfaces that lie over one another differ in
// height, since planes at equal depth would flicker.
void MakeGround(platform::Transform* outside) {
    const float width = kRightEnd - kLeftEnd;
    const float middleX = (kLeftEnd + kRightEnd) * 0.5f;
    // This large plane runs under everything, the house included, so it is sunk by the floor depth
    // below the other strips.
    Shape(outside, "Lawn", ProceduralMesh::Plane(width, kFarEnd - kFrontEnd), Paint(kGrass),
          Vector3(middleX, kGroundY - room::kFloorDepth, (kFarEnd + kFrontEnd) * 0.5f));
    Shape(outside, "BackLawn", ProceduralMesh::Plane(width, kSidewalkNear - room::kBackWall), Paint(kGrass),
          Vector3(middleX, kGroundY, (kSidewalkNear + room::kBackWall) * 0.5f));
    Shape(outside, "Sidewalk", ProceduralMesh::Plane(width, kStreetNear - kSidewalkNear), Paint(kPavement),
          Vector3(middleX, kGroundY + 0.01f, (kSidewalkNear + kStreetNear) * 0.5f));
    Shape(outside, "Street", ProceduralMesh::Plane(width, kStreetFar - kStreetNear), Paint(kAsphalt),
          Vector3(middleX, kGroundY + 0.01f, (kStreetNear + kStreetFar) * 0.5f));
    Shape(outside, "FarSidewalk", ProceduralMesh::Plane(width, 2.0f), Paint(kPavement),
          Vector3(middleX, kGroundY + 0.01f, kStreetFar + 1.0f));
    const MaterialPtr dash = Paint(Color(1.0f, 1.0f, 0.95f, 1.0f));
    int index = 0;
    // Marks 2 long every 4 units leave equal gaps; from -40 up to but not including 110 this gives
    // 38 marks. They lie 0.01 above the asphalt and share one material.
    for (float x = kLeftEnd; x < kRightEnd; x += 4.0f)
        Shape(outside, "LaneMark" + std::to_string(index++), ProceduralMesh::Plane(2.0f, 0.25f), dash,
              Vector3(x, kGroundY + 0.02f, (kStreetNear + kStreetFar) * 0.5f));
}

void MakeNeighbours(platform::Transform* outside) {
    for (int i = 0; i < kNeighbourCount; ++i) {
        const float x = -12.0f + kNeighbourSpacing * static_cast<float>(i);
        // Heights cycle through 3.2, 3.8 and 4.4 while wall colours cycle through four, so the
        // pairing first repeats after 12 houses and no two in the row match in both.
        const float height = 3.2f + static_cast<float>(i % 3) * 0.6f;
        // The walls are 6 deep and centred on the group, so adding 3 puts their front face exactly
        // at kAcrossTheRoad.
        platform::GameObject* house = Group(outside, "Neighbour" + std::to_string(i), Vector3(x, 0.0f, kAcrossTheRoad + 3.0f));
        platform::Transform* t = house->transform();
        Block(t, "Walls", Vector3(6.0f, height, 6.0f), Paint(kNeighbourWalls[i % 4]), Vector3(0.0f, height * 0.5f, 0.0f), 0.1f);
        // The triangle is 6.8 wide over walls 6 wide, giving eaves of 0.4 on either side; its base
        // rests at the wall height.
        Shape(t, "Roof", ProceduralMesh::Extrude({{-3.4f, 0.0f}, {3.4f, 0.0f}, {0.0f, 2.0f}}, 6.4f), Paint(Color(0.9f, 0.45f, 0.4f, 1.0f)),
              Vector3(0.0f, height, 0.0f));
        // Centred on the front wall plane, so half of the 0.1 thickness sticks out and the door is
        // not hidden in the wall. The windows do the same.
        Block(t, "Door", Vector3(1.0f, 2.0f, 0.1f), Paint(Color(0.6f, 0.45f, 0.35f, 1.0f)), Vector3(0.0f, 1.0f, -3.0f), 0.05f);
        for (float side : {-1.0f, 1.0f})
            Block(t, side < 0 ? "WindowLeft" : "WindowRight", Vector3(1.1f, 1.0f, 0.1f), Paint(Color(0.7f, 0.88f, 1.0f, 1.0f)),
                  Vector3(side * 1.9f, 1.8f, -3.0f), 0.05f);
        // Fills the gap between houses: it spans x 3.1 to 5.3, while the next house's eaves begin
        // at 9 - 3.4 = 5.6.
        Shape(t, "Bush", ProceduralMesh::Sphere(1.1f), Paint(Color(0.45f, 0.75f, 0.4f, 1.0f)), Vector3(4.2f, 0.7f, -3.5f));
    }
}

void MakeClouds(platform::Transform* outside) {
    const Vector3 clouds[5] = {{-6.0f, 9.0f, 45.0f}, {14.0f, 11.0f, 50.0f}, {30.0f, 9.5f, 45.0f}, {48.0f, 10.5f, 50.0f}, {64.0f, 9.0f, 45.0f}};
    const MaterialPtr white = Glow(Color(1.0f, 1.0f, 1.0f, 1.0f));
    for (int i = 0; i < 5; ++i) {
        platform::GameObject* cloud = Group(outside, "Cloud" + std::to_string(i), clouds[i]);
        // The three spheres overlap to read as one shape, and they share a single material across
        // all the clouds.
        Shape(cloud->transform(), "Puff0", ProceduralMesh::Sphere(2.0f), white, Vector3(0.0f));
        Shape(cloud->transform(), "Puff1", ProceduralMesh::Sphere(1.5f), white, Vector3(-2.2f, -0.5f, 0.0f));
        Shape(cloud->transform(), "Puff2", ProceduralMesh::Sphere(1.6f), white, Vector3(2.3f, -0.4f, 0.0f));
    }
}

// Everything outside shows only through the windows, the doors and over the garden fence:
// drawn after the house, so the depth test turns away what the walls hide before shading it.
void DrawAsScenery(const platform::GameObject* root) {
    std::vector<platform::MeshRenderer*> renderers;
    root->GetComponentsInChildren(renderers, true);
    // A renderer added below this root after the call keeps its own queue, so call this once the
    // tree is complete.
    for (platform::MeshRenderer* r : renderers) r->renderQueue = platform::RenderQueue::Scenery;
}

}  // namespace

// The origin is on the ground beneath the middle of the body, so the position given is where the
// wheels touch.
platform::GameObject* MakeCar(platform::Transform* parent, std::string name, const Vector3& position, const Color& paint) {
    platform::GameObject* car = Group(parent, std::move(name), position);
    platform::Transform* t = car->transform();
    Block(t, "Body", Vector3(3.6f, 0.8f, 1.7f), Paint(paint), Vector3(0.0f, 0.75f, 0.0f), 0.3f);
    // Set back by 0.25, which leaves a longer bonnet at the +X end. It starts at 1.075, just under
    // the body's top at 1.15, so no gap shows.
    Block(t, "Cabin", Vector3(2.0f, 0.75f, 1.5f), Paint(Color(0.85f, 0.95f, 1.0f, 1.0f)), Vector3(-0.25f, 1.45f, 0.0f), 0.3f);
    Block(t, "CabinRoof", Vector3(1.8f, 0.12f, 1.45f), Paint(paint), Vector3(-0.25f, 1.82f, 0.0f), 0.06f);
    // The index picks the corner: 0 and 1 are at the rear, 2 and 3 at the front, and odd ones on
    // the +Z side. The 90 degree turn lays the cylinder's axis across the car, and a centre height
    // equal to the radius 0.38 puts the wheel on the ground.
    for (int i = 0; i < 4; ++i)
        Shape(t, "Wheel" + std::to_string(i), ProceduralMesh::Cylinder(0.38f, 0.3f, 20), Paint(Color(0.22f, 0.22f, 0.26f, 1.0f)),
              Vector3(i < 2 ? -1.15f : 1.15f, 0.38f, i % 2 ? 0.8f : -0.8f), Vector3(90.0f, 0.0f, 0.0f));
    // Centred just inside the nose at x = 1.8, so most of the front half of each lamp bulges out.
    for (float side : {-1.0f, 1.0f})
        Shape(t, side < 0 ? "LampLeft" : "LampRight", ProceduralMesh::Sphere(0.14f, 12, 8), Glow(Color(1.0f, 0.97f, 0.7f, 1.0f)),
              Vector3(1.78f, 0.85f, side * 0.55f));
    return car;
}

EnvironmentController* BuildOutside(platform::Scene& scene) {
    platform::GameObject* outside = platform::GameObject::Create("Outside", scene);
    MakeGround(outside->transform());
    MakeNeighbours(outside->transform());
    MakeClouds(outside->transform());

    platform::GameObject* street = platform::GameObject::Create("Environment", scene);
    auto* environment = street->AddComponent<EnvironmentController>();
    platform::GameObject* cars = Group(street->transform(), "Cars", Vector3(0.0f));
    for (int i = 0; i < 3; ++i) {
        // The cars all start at the controller's leftPosition, so the component has to exist
        // before this loop.
        platform::GameObject* car = MakeCar(cars->transform(), kCarNames[i], environment->leftPosition, kCarPaints[i]);
        environment->cars[static_cast<std::size_t>(i)] = car->transform();
    }
    // Must equal the number of slots filled above.
    environment->TotalCars = 3;
    DrawAsScenery(outside);
    // The cars hang under the street object, so the call on the outside root does not reach them.
    DrawAsScenery(cars);
    return environment;
}

}  // namespace content
