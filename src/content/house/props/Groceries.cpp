/*
 * Builds the small kitchen items and wires up their behaviour. The yoghurt pot and the juice box
 * are plain views on a draggable that UsedUpAndBack finishes with a disposable component. The
 * shaker instead carries a particle system under its view, set up here but not started, and a
 * SaltPepper_DropParticles component that is given both the grains and the view.
 */
#include "content/house/props/Groceries.h"

#include "content/house/props/PropKit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDisposable.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "rooms/SaltPepper_DropParticles.h"

namespace content {

namespace {

Interactable* UsedUpAndBack(Interactable* it) {
    it->gameObject()->AddComponent<InteractableDisposable>();
    return it;
}

}  // namespace

Interactable* MakeYoghurt(RoomParts& room, std::string name, const Vector3& position, const Color& lid) {
    Interactable* it = MakeDraggable(
        room, {.name = std::move(name), .type = InteractableType::GENERIC, .mass = 0.2f, .size = Vector3(0.16f, 0.16f, 0.16f)},
        position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Pot", ProceduralMesh::Cylinder(0.075f, 0.15f, 20), Paint(kPropWhite), Vector3(0.0f, -0.005f, 0.0f));
    // A radius 0.002 larger than the pot's keeps the band outside the white wall; with equal radii
    // the two surfaces would fight for the same pixels.
    Shape(v, "Band", ProceduralMesh::Cylinder(0.077f, 0.05f, 20), Paint(lid), Vector3(0.0f, -0.02f, 0.0f));
    Shape(v, "YoghurtLid", ProceduralMesh::Cylinder(0.08f, 0.015f, 20), Paint(lid), Vector3(0.0f, 0.075f, 0.0f));
    return UsedUpAndBack(it);
}

Interactable* MakeJuiceBox(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "JuiceBox", .mass = 0.25f, .size = Vector3(0.18f, 0.28f, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Carton", Vector3(0.18f, 0.28f, 0.12f), Paint(Color(1.0f, 0.65f, 0.2f, 1.0f)), Vector3(0.0f), 0.02f);
    Shape(v, "Orange", ProceduralMesh::Sphere(0.05f, 12, 8), Paint(Color(1.0f, 0.5f, 0.1f, 1.0f)), Vector3(0.0f, -0.02f, -0.055f));
    // The straw spans y 0.12 to 0.24, so 0.02 of it is sunk in the carton, whose top is at 0.14.
    Shape(v, "Straw", ProceduralMesh::Cylinder(0.01f, 0.12f, 8), Paint(Color(0.4f, 0.75f, 1.0f, 1.0f)), Vector3(0.05f, 0.18f, 0.0f));
    return UsedUpAndBack(it);
}

Interactable* MakeShaker(RoomParts& room, std::string name, const Vector3& position, const Color& body, const Color& cap) {
    constexpr float kHeight = 0.22f;
    Interactable* it = MakeDraggable(room, {.name = std::move(name), .mass = 0.2f, .size = Vector3(0.12f, kHeight, 0.12f)}, position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Body", ProceduralMesh::Cylinder(0.055f, 0.16f, 20), Paint(body), Vector3(0.0f, -0.03f, 0.0f));
    // The ball's centre lies on the top rim of the body, so its lower half is hidden and the cap
    // reads as a dome.
    Shape(v, "Cap", ProceduralMesh::Sphere(0.056f, 20, 10), Paint(cap), Vector3(0.0f, 0.05f, 0.0f));
    for (int i = 0; i < 3; ++i)
        Shape(v, "Hole" + std::to_string(i), ProceduralMesh::Sphere(0.009f, 6, 4), Paint(Color(0.2f, 0.2f, 0.22f, 1.0f)),
              Vector3((static_cast<float>(i) - 1.0f) * 0.02f, 0.105f, -0.01f));

    // The grains fall from the holes, which point down while the shaker is turned over.
    platform::GameObject* grains = Group(v, "Grains", Vector3(0.0f, 0.1f, 0.0f));
    auto* ps = grains->AddComponent<platform::ParticleSystem>();
    ps->maxParticles = 32;
    // Nothing plays when the object appears; the grains wait until they are started from outside
    // the particle system.
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.3f;
    // With no steady rate, the grains come only from the burst of 12 at time zero. The limit of 32
    // has room for two overlapping bursts, but not for three full ones.
    ps->emissionRate = 0.0f;
    ps->bursts = {{0.0f, 12}};
    // Squeezes each channel into 0.05 to 0.95, so white grains come out at 0.95 and black ones at
    // 0.05, a little off the body's own colour.
    ps->startColor = Color(body.r * 0.9f + 0.05f, body.g * 0.9f + 0.05f, body.b * 0.9f + 0.05f, 1.0f);
    // Same colour with zero alpha, so the grains fade out without changing hue.
    ps->colorAtEnd = Color(ps->startColor.r, ps->startColor.g, ps->startColor.b, 0.0f);
    ps->startLifetime = 0.7f;
    ps->startSpeed = 0.6f;
    ps->startSize = 0.025f;
    ps->gravityModifier = 0.3f;
    ps->shape = platform::EmitShape::Cone;
    ps->coneAngle = 20.0f;
    ps->shapeRadius = 0.02f;

    auto* shaker = it->gameObject()->AddComponent<SaltPepper_DropParticles>();
    shaker->Particles = grains;
    shaker->VesselView = v;
    return it;
}

}  // namespace content
