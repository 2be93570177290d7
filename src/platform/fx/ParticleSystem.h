// ParticleSystem: a fixed-capacity emitter of soft billboard particles (sparkles, bubbles,
// smoke puffs, water drops). It simulates in world space, restarts when its object is
// deactivated and activated again, and never allocates after creation. While enabled it is
// listed with the renderer, which draws its particles when their bounds are in view.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"

namespace platform {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
};

struct ParticleBurst {
    float time;  // seconds after the start of a cycle
    int count;
};

enum class EmitShape { Point, Sphere, Cone };

class ParticleSystem : public Component {
public:
    ParticleSystem();

    // Settings (fill before the object is first active; capacity is fixed then).
    int maxParticles = 128;
    float duration = 1.0f;  // seconds per cycle
    bool looping = true;
    bool playOnAwake = true;
    Color startColor{1, 1, 1, 1};
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.2f;
    float gravityModifier = 0.0f;  // times 9.81 downwards
    float emissionRate = 10.0f;    // particles per second
    std::vector<ParticleBurst> bursts;  // sorted by time
    EmitShape shape = EmitShape::Cone;
    float shapeRadius = 0.1f;
    float coneAngle = 25.0f;  // degrees around the object's up axis
    // Size and colour over life: multiplied from start to end of each particle's life.
    float sizeAtEnd = 1.0f;
    Color colorAtEnd{1, 1, 1, 0};

    void Play();
    void Stop(bool clear = false);
    void Clear();
    bool isPlaying() const { return playing; }
    bool isEmitting() const { return playing && (looping || cycleTime < duration); }
    int particleCount() const { return static_cast<int>(alive); }
    const Particle* particles() const { return pool.data(); }
    // Colour and size of a particle after its life-time curves.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    // World-space box around the live particles, each with its radius (a point when none live).
    void Bounds(Vector3& low, Vector3& high) const;
    void Emit(int count);
    void Simulate(float dt);

    void Inspect(FieldReport& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class Renderer;
    void Spawn();

    std::vector<Particle> pool;
    std::size_t alive = 0;
    bool playing = false;
    float cycleTime = 0.0f;
    float emitDebt = 0.0f;
    std::size_t nextBurst = 0;
    Random random;
    int registryIndex = -1;  // place in the renderer's list while enabled
};

}  // namespace platform
