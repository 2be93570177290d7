#include "content/fx/EffectPools.h"

#include <string>

#include "kits/EffectsController.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::Color;
using platform::EmitShape;
using platform::GameObject;
using platform::ParticleSystem;

// One burst of particles: what differs between the layers of an effect. Sizes in scene units
// at the effect distance, where one unit is about 80 pixels of a 720-pixel-high screen.
struct BurstDesign {
    const char* name;
    Color color;
    int count = 12;
    float lifetime = 0.6f;
    float speed = 2.0f;
    float size = 0.2f;
    float sizeAtEnd = 0.3f;
    float gravity = 0.0f;       // times 9.81 downwards
    EmitShape shape = EmitShape::Sphere;
    float radius = 0.1f;
    float coneAngle = 25.0f;
    float delay = 0.0f;         // seconds after the effect starts
};

// Tap: a ring of golden glints around a pink flash, gone in half a second.
constexpr BurstDesign kTapSparkle[] = {
    {.name = "Glints", .color = {1.0f, 0.58f, 0.0f, 1.0f}, .count = 16, .lifetime = 0.5f, .speed = 2.4f, .size = 0.27f, .sizeAtEnd = 0.3f},
    {.name = "Flash", .color = {0.95f, 0.22f, 0.55f, 0.9f}, .count = 3, .lifetime = 0.3f, .speed = 0.2f, .size = 0.45f, .sizeAtEnd = 1.6f},
};

// Dust: soft grey-brown clouds that swell, drift up a little and thin out.
constexpr BurstDesign kDustPuff[] = {
    {.name = "Clouds", .color = {0.46f, 0.41f, 0.38f, 0.9f}, .count = 10, .lifetime = 0.9f, .speed = 0.9f, .size = 0.55f,
     .sizeAtEnd = 2.2f, .gravity = -0.03f, .radius = 0.25f},
    {.name = "Specks", .color = {0.38f, 0.33f, 0.3f, 0.9f}, .count = 8, .lifetime = 0.6f, .speed = 1.8f, .size = 0.14f, .sizeAtEnd = 0.5f},
};

// Success: gold, magenta and blue stars thrown up and falling back, a second wave after 0.15 s.
constexpr BurstDesign kSuccessStars[] = {
    {.name = "Gold", .color = {1.0f, 0.72f, 0.0f, 1.0f}, .count = 12, .lifetime = 1.1f, .speed = 4.2f, .size = 0.26f, .sizeAtEnd = 0.4f,
     .gravity = 0.45f, .shape = EmitShape::Cone, .coneAngle = 50.0f},
    {.name = "Magenta", .color = {0.9f, 0.15f, 0.6f, 1.0f}, .count = 10, .lifetime = 1.0f, .speed = 3.6f, .size = 0.22f, .sizeAtEnd = 0.35f,
     .gravity = 0.45f, .shape = EmitShape::Cone, .coneAngle = 60.0f, .delay = 0.15f},
    {.name = "Blue", .color = {0.15f, 0.45f, 0.95f, 1.0f}, .count = 10, .lifetime = 1.0f, .speed = 3.8f, .size = 0.22f, .sizeAtEnd = 0.35f,
     .gravity = 0.45f, .shape = EmitShape::Cone, .coneAngle = 55.0f, .delay = 0.05f},
};

void MakeBurst(GameObject& effect, const BurstDesign& d) {
    GameObject* layer = GameObject::Create(d.name, effect.transform());
    // Effects sit 12 units along the touch ray, often behind furniture or under the floor, so
    // they are drawn over the house.
    layer->SetLayer(platform::Renderer::kOnTopLayer);
    auto* ps = layer->AddComponent<ParticleSystem>();
    ps->maxParticles = d.count;
    ps->looping = false;
    ps->playOnAwake = true;  // so switching the effect on plays it from the start
    ps->duration = d.delay + 0.01f;
    ps->emissionRate = 0.0f;
    ps->bursts = {{d.delay, d.count}};
    ps->startColor = d.color;
    ps->startLifetime = d.lifetime;
    ps->startSpeed = d.speed;
    ps->startSize = d.size;
    ps->sizeAtEnd = d.sizeAtEnd / d.size;
    ps->colorAtEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
    ps->gravityModifier = d.gravity;
    ps->shape = d.shape;
    ps->shapeRadius = d.radius;
    ps->coneAngle = d.coneAngle;
}

template <std::size_t N>
GameObject* MakePool(platform::Transform* parent, const char* poolName, const char* effectName, const BurstDesign (&design)[N]) {
    GameObject* pool = GameObject::Create(poolName, parent);
    for (int i = 0; i < kEffectsPerPool; ++i) {
        GameObject* effect = GameObject::Create(effectName + std::to_string(i), pool->transform());
        for (const BurstDesign& burst : design) MakeBurst(*effect, burst);
        effect->SetActive(false);
    }
    return pool;
}

}  // namespace

EffectsController* BuildEffects(platform::Scene& scene) {
    GameObject* root = GameObject::Create("Effects", scene);
    auto* effects = root->AddComponent<EffectsController>();
    effects->TapParticles = MakePool(root->transform(), "TapParticles", "TapSparkle", kTapSparkle);
    effects->DustParticles = MakePool(root->transform(), "DustParticles", "DustPuff", kDustPuff);
    effects->SuccessParticles = MakePool(root->transform(), "SuccessParticles", "SuccessStars", kSuccessStars);
    return effects;
}

}  // namespace content
