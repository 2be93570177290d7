/*
 * Keeps live particles packed in the first `alive` slots of a pool sized once, so spawning and
 * dying only move that count. Each Update runs Simulate, which ages and moves the living, then
 * emits by rate, then fires due bursts; new particles therefore first move on the next step. Spawn
 * places a particle from the object's transform, after which it no longer follows the object.
 * ColorOf and SizeOf derive the current look from age and leave the stored start values alone.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/time/Time.h"

namespace platform {

// The odd multiplier maps different 32-bit slots to different seeds, so emitters side by side do
// not move alike, while one slot repeats its sequence.
ParticleSystem::ParticleSystem() : random(static_cast<std::uint32_t>(Slot()) * 2654435761u + 1u) {}

void ParticleSystem::Awake() { pool.resize(static_cast<std::size_t>(std::max(1, maxParticles))); }

void ParticleSystem::OnEnable() {
    // Deactivating and activating an effect starts it afresh.
    Clear();
    if (playOnAwake) Play();
    Renderer::Of(Engine::Current()).Register(this);
}

void ParticleSystem::OnDisable() {
    Clear();
    playing = false;
    if (Renderer* r = Renderer::Find(Engine::Current())) r->Unregister(this);
}

void ParticleSystem::Play() {
    // Covers a Play that comes before Awake has sized the pool.
    if (pool.empty()) pool.resize(static_cast<std::size_t>(std::max(1, maxParticles)));
    // Playing again while already playing does not restart the cycle; after Stop it does, and
    // particles still alive stay.
    if (!playing) {
        cycleTime = 0.0f;
        emitDebt = 0.0f;
        nextBurst = 0;
    }
    playing = true;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { alive = 0; }

void ParticleSystem::Spawn() {
    // A full pool drops the new particle instead of growing or replacing an old one.
    if (alive >= pool.size()) return;
    Particle& p = pool[alive++];
    const Vector3 origin = transform()->position();
    Vector3 dir(0, 1, 0);
    Vector3 offset(0.0f);
    switch (shape) {
        case EmitShape::Point: break;
        case EmitShape::Sphere: {
            // Uniform height plus uniform turn covers a sphere evenly; picking two uniform angles
            // would crowd the poles.
            const float u = random.Range(-1.0f, 1.0f), a = random.Range(0.0f, 2.0f * math::kPi);
            const float r = std::sqrt(std::max(0.0f, 1.0f - u * u));
            dir = Vector3(r * std::cos(a), u, r * std::sin(a));
            offset = dir * shapeRadius * random.Value();
            break;
        }
        case EmitShape::Cone: {
            const float spread = random.Range(0.0f, coneAngle) * math::kDeg2Rad, a = random.Range(0.0f, 2.0f * math::kPi);
            dir = Vector3(std::sin(spread) * std::cos(a), std::cos(spread), std::sin(spread) * std::sin(a));
            offset = Vector3(std::cos(a), 0, std::sin(a)) * shapeRadius * random.Value();
            break;
        }
    }
    const Quaternion rot = transform()->rotation();
    p.position = origin + rot * offset;
    p.velocity = rot * dir * startSpeed;
    p.age = 0.0f;
    // The floor keeps the lifetime above zero, since ColorOf and SizeOf divide by it.
    p.lifetime = std::max(0.01f, startLifetime);
    p.size = startSize;
    p.color = startColor;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
    const Vector3 gravity(0, -9.81f * gravityModifier, 0);
    for (std::size_t i = 0; i < alive;) {
        Particle& p = pool[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put, because the particle moved into this slot has not been stepped
            // yet.
            p = pool[--alive];  // swap-remove keeps the live ones packed
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing) return;
    const bool emitting = looping || cycleTime < duration;
    if (emitting) {
        emitDebt += emissionRate * dt;
        // Carries the fraction over: at 10 per second and 0.016 s steps the debt grows by 0.16,
        // reaches 1.12 on the seventh step, emits one and keeps 0.12.
        const int whole = static_cast<int>(emitDebt);
        emitDebt -= static_cast<float>(whole);
        Emit(whole);
    }
    cycleTime += dt;
    // Relies on bursts being sorted by time, as the first one not yet due stops the loop.
    for (; nextBurst < bursts.size() && bursts[nextBurst].time <= cycleTime; ++nextBurst)
        Emit(bursts[nextBurst].count);
    if (looping && cycleTime >= duration) {
        // Subtracting keeps the overshoot, so cycles do not drift: with a duration of 1, 1.01
        // becomes 0.01.
        cycleTime -= duration;
        nextBurst = 0;
    }
    // A one-shot effect counts as playing until its last particle has died, not merely until
    // emission ends.
    if (!looping && cycleTime >= duration && alive == 0) playing = false;
}

void ParticleSystem::Bounds(Vector3& low, Vector3& high) const {
    if (alive == 0) {
        low = high = transform()->position();
        return;
    }
    // Starts with the box inside out, so the first particle sets both corners.
    low = Vector3(std::numeric_limits<float>::max());
    high = -low;
    for (std::size_t i = 0; i < alive; ++i) {
        const Particle& p = pool[i];
        const Vector3 reach(0.5f * std::abs(SizeOf(p)));
        low = glm::min(low, p.position - reach);
        high = glm::max(high, p.position + reach);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return p.color * (Color(1.0f) + (colorAtEnd - Color(1.0f)) * t);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // The factor runs from 1 to sizeAtEnd: with sizeAtEnd 3, a particle at half its life is drawn
    // at twice its start size.
    return p.size * (1.0f + (sizeAtEnd - 1.0f) * t);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Inspect(FieldReport& out) const {
    out.Field("playing", playing);
    out.Field("particles", static_cast<int>(alive));
}

}  // namespace platform
