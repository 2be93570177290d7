#include "content/house/DayNight.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/house/Furniture.h"
#include "content/house/House.h"
#include "content/house/Toolkit.h"
#include "core/RoomController.h"
#include "platform/camera/Camera.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "rooms/AmbientLight.h"
#include "rooms/AmbientLightReaction.h"

namespace content {

namespace {

using platform::AnimationCurve;
using platform::Keyframe;
using platform::ProceduralMesh;

// The lamps switch on past the middle of the slider.
constexpr float kLampsOnAt = 0.5f;

const Color kDayAmbient{0.58f, 0.56f, 0.58f, 1.0f};
const Color kDuskAmbient{0.5f, 0.4f, 0.45f, 1.0f};
const Color kNightAmbient{0.17f, 0.19f, 0.34f, 1.0f};
constexpr float kDaySunElevation = 0.6f;   // of 80 degrees: 48
constexpr float kNightSunElevation = 0.12f;
constexpr float kDaySun = 0.5f;
constexpr float kNightSun = 0.04f;
constexpr float kNightGlow = 0.85f;  // the night sky's cover; the indoor glow light gets 8 times it

// The indoor glow: a dim warm light in the middle of the room in view, so the room stays
// readable at night; its colour is low because the light's intensity is 8 x the glow.
const Color kIndoorGlow{0.11f, 0.09f, 0.065f, 1.0f};
const Vector3 kIndoorGlowFromCamera{0.0f, -1.2f, 7.0f};
constexpr float kIndoorGlowRange = 9.0f;

// The night sky: a dark cover between the clouds and the houses across the road.
const Color kNightSky{0.06f, 0.08f, 0.22f, 1.0f};
const Vector3 kNightSkyCentre{35.0f, 12.0f, 40.0f};
const Vector2 kNightSkySize{180.0f, 50.0f};
constexpr int kStarCount = 40;
const Color kStar{1.0f, 0.97f, 0.8f, 1.0f};
const Color kLitWindow{1.0f, 0.86f, 0.45f, 1.0f};
constexpr int kNeighbourCount = 12;

// The garden's lamp post by the fence, between the fountain and the gate (backyard-local).
const Vector3 kGardenLamp{1.4f, 0.0f, 2.75f};
constexpr float kGardenLampHeight = 2.1f;
const Color kLampPost{0.22f, 0.3f, 0.28f, 1.0f};
const Color kGlobeByDay{0.93f, 0.93f, 0.88f, 1.0f};
const Color kGlobeAtNight{1.0f, 0.9f, 0.55f, 1.0f};

// Slow warm motes in the garden's sunlight.
const Vector3 kGardenBeams{6.0f * room::kSpacing, 2.2f, 0.5f};
const Color kSunbeam{1.0f, 0.93f, 0.65f, 0.11f};

AnimationCurve Between(float day, float night) { return AnimationCurve::EaseInOut(0.0f, day, 1.0f, night); }

// Dusk comes in the middle of the slider: the light reddens on the way to the night blue.
platform::Gradient AmbientByTime() {
    platform::Gradient g;
    g.SetKeys({{kDayAmbient, 0.0f}, {kDuskAmbient, 0.5f}, {kNightAmbient, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return g;
}

// The glow stays off through the afternoon and covers the sky by nightfall.
AnimationCurve GlowByTime() {
    return AnimationCurve({Keyframe{0.0f, 0.0f, 0.0f, 0.0f}, Keyframe{0.35f, 0.0f, 0.0f, 0.0f}, Keyframe{1.0f, kNightGlow, 0.0f, 0.0f}});
}

void DrawAsScenery(platform::GameObject* root) {
    std::vector<platform::MeshRenderer*> renderers;
    root->GetComponentsInChildren(renderers, true);
    for (platform::MeshRenderer* r : renderers) r->renderQueue = platform::RenderQueue::Scenery;
}

// A switch on `holder` that shows `target` only while the lamps are on.
void LightsUpAtNight(platform::GameObject* holder, platform::GameObject* target) {
    holder->AddComponent<AmbientLightReaction>()->target = target;
}

platform::GameObject* MakeNightSky(platform::Scene& scene) {
    platform::GameObject* sky = platform::GameObject::Create("NightSky", scene);
    auto cover = Glow(kNightSky);
    cover->SetColor("_TintColor", Color(1.0f, 1.0f, 1.0f, 0.0f));
    platform::GameObject* veil = Shape(sky->transform(), "Cover", ProceduralMesh::Quad(kNightSkySize.x, kNightSkySize.y), cover, kNightSkyCentre);
    platform::GameObject* stars = Group(sky->transform(), "Stars", Vector3(0.0f));
    const auto starLook = Glow(kStar);
    // Spread by a fixed pattern (golden-ratio steps), so every run shows the same sky.
    for (int i = 0; i < kStarCount; ++i) {
        const float u = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        const float v = std::fmod(static_cast<float>(i) * 0.381966f + 0.17f, 1.0f);
        const Vector3 at{kNightSkyCentre.x + (u - 0.5f) * kNightSkySize.x, 5.5f + v * 14.0f, kNightSkyCentre.z - 0.5f};
        Shape(stars->transform(), "Star" + std::to_string(i), ProceduralMesh::Sphere(0.12f + 0.08f * static_cast<float>(i % 3), 8, 6), starLook, at);
    }
    LightsUpAtNight(sky, stars);
    DrawAsScenery(sky);
    return veil;
}

void LightNeighboursWindows(platform::Scene& scene) {
    platform::GameObject* outside = nullptr;
    for (platform::GameObject* root : scene.RootObjects())
        if (root->name == "Outside") outside = root;
    if (!outside) return;
    const auto lit = Glow(kLitWindow);
    for (int i = 0; i < kNeighbourCount; ++i) {
        platform::Transform* house = outside->transform()->Find("Neighbour" + std::to_string(i));
        if (!house) continue;
        platform::GameObject* windows = Group(house, "LitWindows", Vector3(0.0f));
        for (float side : {-1.0f, 1.0f})
            Shape(windows->transform(), side < 0 ? "Left" : "Right", ProceduralMesh::Quad(1.0f, 0.9f), lit, Vector3(side * 1.9f, 1.8f, -3.06f));
        LightsUpAtNight(house->gameObject(), windows);
        DrawAsScenery(windows);
    }
}

// Every lamp's light of every room comes on at night; the switch sits on the lamp itself,
// which stays enabled while its room is shown.
void SwitchLampsAtNight(HouseLayout& house) {
    for (RoomController* room : house.rooms) {
        std::vector<platform::Light*> lights;
        room->RoomView->gameObject()->GetComponentsInChildren(lights, true);
        for (platform::Light* light : lights) {
            const bool lamp = light->type == platform::LightType::Point && light->gameObject()->tag == furniture::kLampLightTag;
            if (!lamp) continue;
            if (platform::Transform* holder = light->transform()->parent())
                LightsUpAtNight(holder->gameObject(), light->gameObject());
        }
    }
}

// A post with a globe on top; at night the globe glows and lights the lawn around it.
void MakeGardenLamp(HouseLayout& house) {
    RoomParts garden = PartsOfRoom(house, 6);
    platform::GameObject* lamp = Group(garden.view, "GardenLamp", kGardenLamp);
    platform::Transform* t = lamp->transform();
    Shape(t, "Post", ProceduralMesh::Cylinder(0.05f, kGardenLampHeight, 12), Paint(kLampPost), Vector3(0.0f, kGardenLampHeight * 0.5f, 0.0f));
    Shape(t, "Foot", ProceduralMesh::Cylinder(0.12f, 0.12f, 12), Paint(kLampPost), Vector3(0.0f, 0.06f, 0.0f));
    Shape(t, "Globe", ProceduralMesh::Sphere(0.17f, 16, 12), Paint(kGlobeByDay), Vector3(0.0f, kGardenLampHeight + 0.12f, 0.0f));
    platform::GameObject* night = Group(t, "GardenLampLight", Vector3(0.0f, kGardenLampHeight + 0.12f, 0.0f));
    Shape(night->transform(), "Glow", ProceduralMesh::Sphere(0.18f, 16, 12), Glow(kGlobeAtNight), Vector3(0.0f));
    LampLight(night->transform(), "Light", Vector3(0.0f, 0.0f, -0.4f), kGlobeAtNight, 6.0f, 0.6f);
    Solid(garden.solids, "GardenLampSolid", kGardenLamp + Vector3(0.0f, kGardenLampHeight * 0.5f, 0.0f), Vector3(0.14f, kGardenLampHeight, 0.14f));
    LightsUpAtNight(lamp, night);
}

platform::ParticleSystem* MakeGardenSunbeams(platform::Scene& scene) {
    platform::GameObject* go = platform::GameObject::Create("GardenSunbeams", scene);
    go->transform()->SetPosition(kGardenBeams);
    auto* beams = go->AddComponent<platform::ParticleSystem>();
    beams->maxParticles = 24;
    beams->shape = platform::EmitShape::Sphere;
    beams->shapeRadius = 3.0f;
    beams->startLifetime = 6.0f;
    beams->startSpeed = 0.08f;
    beams->startSize = 1.4f;
    beams->sizeAtEnd = 1.3f;
    beams->emissionRate = 3.0f;
    beams->startColor = kSunbeam;
    beams->colorAtEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
    return beams;
}

}  // namespace

AmbientLight* MakeAmbientLight(platform::Scene& scene) {
    return platform::GameObject::Create("AmbientLight", scene)->AddComponent<AmbientLight>();
}

void LightByTimeOfDay(AmbientLight& dayLight, platform::Scene& scene, HouseLayout& house, platform::Light* sun) {
    AmbientLight* light = &dayLight;
    light->ambientColor = AmbientByTime();
    light->directionalLight = sun;
    light->lightRotation = Between(kDaySunElevation, kNightSunElevation);
    light->lightIntensity = Between(kDaySun, kNightSun);
    light->glowIntensity = GlowByTime();
    light->hourToTurnOnLights = kLampsOnAt;

    platform::GameObject* glow = platform::GameObject::Create("IndoorGlow", house.camera->transform());
    glow->transform()->SetLocalPosition(kIndoorGlowFromCamera);
    auto* indoor = glow->AddComponent<platform::Light>();
    indoor->type = platform::LightType::Point;
    indoor->color = kIndoorGlow;
    indoor->range = kIndoorGlowRange;
    indoor->intensity = 0.0f;
    light->pointLight = indoor;

    light->glow = MakeNightSky(scene);
    LightNeighboursWindows(scene);
    SwitchLampsAtNight(house);
    MakeGardenLamp(house);
    light->outdoorSunbeams.push_back(MakeGardenSunbeams(scene));
}

}  // namespace content
