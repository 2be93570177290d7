// Physics benchmark: a house-sized world (seven rooms of floors, walls, shelves and furniture:
// 400 static colliders, 100 trigger volumes, 300 dynamic bodies dropped onto shelves and floors,
// 6 walking kinematic characters made of several colliders) simulated for 60 s at 1/60 s.
// The same shapes are also built straight in Bullet, in the same process, and both are stepped
// in turn; the figure is our cost per step (syncing transforms, contacts, callbacks included)
// over Bullet's alone. Then 1,000 layer-masked raycasts, and heap allocations per step once warm
// (ours and Bullet's own allocator). `--short` simulates 3 s.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletInclude.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "support/AllocCounter.h"

using namespace platform;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kRooms = 7;
constexpr float kRoomSpacing = 9.5f;
constexpr int kStaticLayer = 0;
constexpr int kTriggerLayer = 5;
constexpr int kCharacterLayer = 8;
constexpr int kToyLayer = 13;

enum class Kind { Box, Sphere, Capsule };

// One collider as both worlds build it: a box (full size), a sphere (radius in size.x) or a
// Y capsule (radius size.x, full height size.y), with a yaw.
struct ShapeSpec {
    Kind kind = Kind::Box;
    Vector3 size{1.0f};
    Vector3 position{0.0f};
    float yawDegrees = 0.0f;
    float mass = 0.0f;  // 0: static
    int layer = kStaticLayer;
    bool trigger = false;
};

struct CharacterSpec {
    Vector3 home{0.0f};
    float phase = 0.0f;
    std::vector<ShapeSpec> parts;  // positions relative to the character's origin
};

struct House {
    std::vector<ShapeSpec> statics;
    std::vector<ShapeSpec> triggers;
    std::vector<ShapeSpec> toys;
    std::vector<CharacterSpec> characters;
};

// A small deterministic generator, so both worlds and every run see the same house.
struct Lcg {
    std::uint32_t state = 12345u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

ShapeSpec Box(const Vector3& size, const Vector3& at, float yaw = 0.0f) {
    ShapeSpec s;
    s.size = size;
    s.position = at;
    s.yawDegrees = yaw;
    return s;
}

void AddRoom(House& house, int room, Lcg& rng) {
    const float x = static_cast<float>(room) * kRoomSpacing;
    house.statics.push_back(Box(Vector3(9, 0.2f, 6), Vector3(x, -0.1f, 0)));     // floor
    house.statics.push_back(Box(Vector3(9, 4, 0.2f), Vector3(x, 2, 3.1f)));      // back wall
    house.statics.push_back(Box(Vector3(0.2f, 4, 6), Vector3(x - 4.6f, 2, 0)));  // side wall
    std::vector<Vector3> shelfTops;
    for (int k = 0; k < 8; ++k) {
        const Vector3 at(x - 3.3f + static_cast<float>(k % 4) * 2.2f, 1.0f + static_cast<float>(k / 4) * 1.0f, 2.7f);
        house.statics.push_back(Box(Vector3(1.6f, 0.05f, 0.5f), at));
        shelfTops.push_back(at + Vector3(0, 0.025f, 0));
    }
    for (int k = 0; k < 45; ++k) {  // furniture and clutter standing on the floor
        const Vector3 size(rng.Range(0.2f, 0.8f), rng.Range(0.1f, 0.6f), rng.Range(0.2f, 0.8f));
        const Vector3 at(x - 4.0f + static_cast<float>(k % 9) * 1.0f, size.y * 0.5f, -2.5f + static_cast<float>(k / 9) * 1.1f);
        house.statics.push_back(Box(size, at, rng.Range(0, 90)));
    }
    for (int k = 0; k < 14; ++k) {  // holders and touch volumes, half on shelves
        ShapeSpec t = k % 2 == 0 ? Box(Vector3(0.6f, 0.4f, 0.4f), shelfTops[static_cast<std::size_t>(k / 2 % 8)] + Vector3(0, 0.2f, 0))
                                 : Box(Vector3(0.8f, 0.5f, 0.8f), Vector3(x + rng.Range(-4, 4), 0.8f, rng.Range(-2.5f, 2.5f)));
        t.trigger = true;
        t.layer = kTriggerLayer;
        house.triggers.push_back(t);
    }
    const int toys = room < 6 ? 43 : 42;
    for (int k = 0; k < toys; ++k) {
        ShapeSpec toy;
        toy.kind = static_cast<Kind>(k % 3);
        toy.size = toy.kind == Kind::Box ? Vector3(rng.Range(0.2f, 0.35f), rng.Range(0.2f, 0.35f), rng.Range(0.2f, 0.35f))
                 : toy.kind == Kind::Sphere ? Vector3(rng.Range(0.1f, 0.2f))
                                            : Vector3(0.08f, 0.4f, 0.08f);
        const bool onShelf = k % 4 == 0;
        toy.position = onShelf ? shelfTops[static_cast<std::size_t>(k / 4 % 8)] + Vector3(rng.Range(-0.6f, 0.6f), rng.Range(0.3f, 0.6f), 0)
                               : Vector3(x + rng.Range(-4, 4), rng.Range(0.8f, 3.5f), rng.Range(-2.5f, 2.5f));
        toy.yawDegrees = rng.Range(0, 360);
        toy.mass = rng.Range(0.5f, 2.0f);
        toy.layer = k % 2 == 0 ? kToyLayer : kStaticLayer;
        house.toys.push_back(toy);
    }
}

House BuildHouse() {
    House house;
    Lcg rng;
    for (int room = 0; room < kRooms; ++room) AddRoom(house, room, rng);
    for (int k = 0; k < 8; ++k)  // garden fence posts fill the count to 400
        house.statics.push_back(Box(Vector3(0.1f, 1, 0.1f), Vector3(6 * kRoomSpacing - 4 + static_cast<float>(k), 0.5f, -2.9f)));
    for (int k = 0; k < 2; ++k) {  // vegetable plots in the garden: 100 triggers
        ShapeSpec plot = Box(Vector3(1.2f, 0.3f, 1.0f), Vector3(6 * kRoomSpacing + 1.5f * static_cast<float>(k), 0.15f, -2.2f));
        plot.trigger = true;
        plot.layer = kTriggerLayer;
        house.triggers.push_back(plot);
    }
    for (int c = 0; c < 6; ++c) {
        CharacterSpec ch;
        ch.home = Vector3(static_cast<float>(c) * kRoomSpacing, 0.0f, -1.0f);
        ch.phase = static_cast<float>(c);
        ShapeSpec trunk;
        trunk.kind = Kind::Capsule;
        trunk.size = Vector3(0.25f, 1.2f, 0.25f);
        trunk.position = Vector3(0, 0.8f, 0);
        ShapeSpec head;
        head.kind = Kind::Sphere;
        head.size = Vector3(0.2f);
        head.position = Vector3(0, 1.6f, 0);
        ch.parts = {trunk, head, Box(Vector3(0.1f, 0.5f, 0.1f), Vector3(-0.35f, 1.0f, 0)),
                    Box(Vector3(0.1f, 0.5f, 0.1f), Vector3(0.35f, 1.0f, 0))};
        for (auto& p : ch.parts) p.layer = kCharacterLayer;
        house.characters.push_back(ch);
    }
    return house;
}

Vector3 CharacterPosition(const CharacterSpec& ch, int step) {
    const float t = static_cast<float>(step) * kDt;
    return ch.home + Vector3(2.5f * std::sin(0.8f * t + ch.phase), 0, 0.8f * std::cos(0.5f * t + ch.phase));
}

// --- Our world ---------------------------------------------------------------------------------

void AddCollider(GameObject* go, const ShapeSpec& s) {
    Collider* c = nullptr;
    switch (s.kind) {
        case Kind::Box: {
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize(s.size);
            c = box;
            break;
        }
        case Kind::Sphere: {
            auto* sphere = go->AddComponent<SphereCollider>();
            sphere->SetRadius(s.size.x);
            c = sphere;
            break;
        }
        case Kind::Capsule: {
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(s.size.x);
            capsule->SetHeight(s.size.y);
            c = capsule;
            break;
        }
    }
    c->SetIsTrigger(s.trigger);
}

GameObject* MakeObject(Scene& scene, const std::string& name, const ShapeSpec& s, Transform* parent = nullptr) {
    GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name, scene);
    go->SetLayer(s.layer);
    go->transform()->SetPosition(s.position);
    go->transform()->SetEulerAngles(Vector3(0, s.yawDegrees, 0));
    AddCollider(go, s);
    return go;
}

struct OurWorld {
    std::vector<Transform*> characters;
};

OurWorld BuildOurs(Scene& scene, const House& house) {
    OurWorld ours;
    for (const auto& s : house.statics) MakeObject(scene, "Static", s);
    for (const auto& s : house.triggers) MakeObject(scene, "Trigger", s);
    for (const auto& s : house.toys) MakeObject(scene, "Toy", s)->AddComponent<Rigidbody>()->SetMass(s.mass);
    for (const auto& ch : house.characters) {
        GameObject* root = GameObject::Create("Character", scene);
        root->SetLayer(kCharacterLayer);
        root->transform()->SetPosition(CharacterPosition(ch, 0));
        root->AddComponent<Rigidbody>()->SetIsKinematic(true);
        for (const auto& part : ch.parts) {
            ShapeSpec placed = part;
            placed.position += root->transform()->position();
            MakeObject(scene, "Part", placed, root->transform());
        }
        ours.characters.push_back(root->transform());
    }
    return ours;
}

// --- The same shapes straight in Bullet --------------------------------------------------------

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> characters;

    RawWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        // The solver settings our world uses: overlaps pushed apart by position only.
        world.getSolverInfo().m_splitImpulse = 1;
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    }
    ~RawWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }

    // The shapes our colliders build, with the same box margin.
    btCollisionShape* MakeShape(const ShapeSpec& s) {
        std::unique_ptr<btCollisionShape> shape;
        if (s.kind == Kind::Box) {
            const Vector3 half = 0.5f * s.size;
            auto box = std::make_unique<btBoxShape>(bullet::ToBt(half));
            box->setMargin(std::min(0.02f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
            shape = std::move(box);
        } else if (s.kind == Kind::Sphere) {
            shape = std::make_unique<btSphereShape>(s.size.x);
        } else {
            shape = std::make_unique<btCapsuleShape>(s.size.x, std::max(0.0f, s.size.y - 2 * s.size.x));
        }
        shapes.push_back(std::move(shape));
        return shapes.back().get();
    }

    static btTransform Pose(const ShapeSpec& s) {
        return bullet::ToBt(s.position, math::Euler(Vector3(0, s.yawDegrees, 0)));
    }

    void AddFixed(const ShapeSpec& s) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(MakeShape(s));
        o->setWorldTransform(Pose(s));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | (s.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        o->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(o));
    }

    void AddToy(const ShapeSpec& s) {
        btCollisionShape* shape = MakeShape(s);
        btVector3 inertia;
        shape->calculateLocalInertia(s.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(s.mass, nullptr, shape, inertia);
        info.m_startWorldTransform = Pose(s);
        info.m_linearSleepingThreshold = 0.1f;
        info.m_angularSleepingThreshold = 0.1f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setDamping(0.0f, 1.0f - std::pow(1.0f / (1.0f + 0.05f * kDt), 1.0f / kDt));
        world.addRigidBody(body.get());
        objects.push_back(std::move(body));
    }

    void AddCharacter(const CharacterSpec& ch) {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(ch.parts.size()));
        for (const auto& part : ch.parts) compound->addChildShape(Pose(part), MakeShape(part));
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, compound.get());
        info.m_startWorldTransform = bullet::ToBt(CharacterPosition(ch, 0), math::kIdentity);
        shapes.push_back(std::move(compound));
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
        characters.push_back(body.get());
        objects.push_back(std::move(body));
    }

    void Build(const House& house) {
        for (const auto& s : house.statics) AddFixed(s);
        for (const auto& s : house.triggers) AddFixed(s);
        for (const auto& s : house.toys) AddToy(s);
        for (const auto& ch : house.characters) AddCharacter(ch);
        // Bullet multiplies the two frictions; this gives the 0.6 our default material has.
        for (auto& o : objects) o->setFriction(std::sqrt(0.6f));
    }

    int Sleeping() const {
        int n = 0;
        for (const auto& o : objects)
            if (btRigidBody::upcast(o.get()) && o->getActivationState() == ISLAND_SLEEPING) ++n;
        return n;
    }

    void Step(const House& house, int step) {
        for (std::size_t i = 0; i < characters.size(); ++i)
            characters[i]->setWorldTransform(bullet::ToBt(CharacterPosition(house.characters[i], step), math::kIdentity));
        world.stepSimulation(kDt, 0, kDt);
    }
};

double Microseconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

}  // namespace

int main(int argc, char** argv) {
    bool shortRun = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--short") == 0) shortRun = true;
    Log::SetConsoleEnabled(false);
    const int steps = static_cast<int>(std::lround((shortRun ? 3.0 : 60.0) * 60.0));
    const int warm = steps / 3;  // allocations are counted after the first third

    const House house = BuildHouse();
    Engine engine;
    Scene* scene = engine.scenes().CreateScene("Bench");
    PhysicsWorld& physics = PhysicsWorld::Of(engine);
    OurWorld ours = BuildOurs(*scene, house);
    RawWorld raw;
    raw.Build(house);

    double oursUs = 0.0;
    double rawUs = 0.0;
    std::uint64_t steadyAllocations = 0;
    for (int step = 1; step <= steps; ++step) {
        for (std::size_t i = 0; i < ours.characters.size(); ++i)
            ours.characters[i]->SetPosition(CharacterPosition(house.characters[i], step));
        const std::uint64_t newBefore = testing_support::AllocationCount();
        const std::uint64_t bulletBefore = PhysicsWorld::BulletAllocationCount();
        const auto a = std::chrono::steady_clock::now();
        physics.OnPhysics(kDt);
        const auto b = std::chrono::steady_clock::now();
        if (step > warm) {
            const auto n = testing_support::AllocationCount() - newBefore;
            const auto bt = PhysicsWorld::BulletAllocationCount() - bulletBefore;
            steadyAllocations += n + bt;
        }
        raw.Step(house, step);
        const auto c = std::chrono::steady_clock::now();
        oursUs += Microseconds(a, b);
        rawUs += Microseconds(b, c);
    }

    int sleeping = 0;
    std::vector<Rigidbody*> bodies;
    engine.FindObjectsOfType(bodies);
    for (Rigidbody* body : bodies) sleeping += body->IsSleeping() ? 1 : 0;

    // 1,000 rays from the viewer's side into the rooms, seeing toys and furniture only.
    RaycastHit hits[16];
    Lcg rng;
    rng.state = 777u;
    const int mask = (1 << kStaticLayer) | (1 << kToyLayer);
    int totalHits = 0;
    const auto r0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) {
        const float x = static_cast<float>(i % kRooms) * kRoomSpacing;
        const Vector3 origin(x + rng.Range(-3, 3), 3.0f, -9.0f);
        const Vector3 target(x + rng.Range(-4, 4), rng.Range(0, 2.5f), rng.Range(-2.5f, 2.8f));
        totalHits += Physics::Raycast(origin, target - origin, 30.0f, hits, 16, mask);
    }
    const double rayUs = Microseconds(r0, std::chrono::steady_clock::now());

    std::printf("%zu static, %zu triggers, %zu bodies (%d asleep at the end, %d in Bullet alone), %zu characters; %d steps\n",
                house.statics.size(), house.triggers.size(), house.toys.size(), sleeping, raw.Sleeping(),
                house.characters.size(), steps);
    std::printf("per step: ours %.1f us, Bullet alone %.1f us; %d ray hits\n", oursUs / steps, rawUs / steps, totalHits);
    std::printf("FIGURE physics_overhead_vs_bullet %.3f ratio\n", oursUs / rawUs);
    std::printf("FIGURE raycast_1000_us %.1f us\n", rayUs);
    std::printf("FIGURE physics_steady_allocs_per_step %.3f count\n",
                static_cast<double>(steadyAllocations) / static_cast<double>(steps - warm));
    return 0;
}
