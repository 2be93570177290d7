// Physics benchmark: a house-sized world (seven rooms of floors, walls, shelves and furniture:
// 400 static colliders, 100 trigger volumes, 300 dynamic bodies dropped onto shelves and floors,
// 6 walking kinematic characters made of several colliders) simulated for 60 s at 1/60 s.
// The same shapes are also built straight in Bullet, in the same process, and both are stepped
// in turn; the figure is our cost per step (syncing transforms, contacts, callbacks included)
// over Bullet's alone. Bullet alone is given what our world asks of it, so that both do the same
// work: a sweep for fast bodies, inertia worked out the same way, and the same pairs (two solids
// only if one moves by itself, a trigger only against something with a body, the characters
// against the triggers they walk through). The piles still come out a little differently, as
// rounding sends them their own ways, so the figure moves by a few hundredths with the scene. Two scenes: toys of one shape each, and the same toys built as the
// game's draggables (the house's own recipe: a body of a surface and a between-objects ball,
// and a trigger that listens for other triggers, riding on it). Then 1,000 layer-masked
// raycasts, and heap allocations per step once warm (ours and Bullet's own allocator).
// Allocations are counted once Bullet's pools have grown to the scene (after kWarmSeconds);
// `--short` simulates those and 3 s more.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "content/house/Draggables.h"
#include "content/house/Toolkit.h"
#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/Interactable.h"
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
// Toys fall, land and pile up for about this long; the pools Bullet grows meanwhile are not
// steady-state allocations.
constexpr double kWarmSeconds = 4.0;
constexpr int kRooms = 7;
constexpr float kRoomSpacing = 9.5f;
constexpr int kStaticLayer = 0;
constexpr int kTriggerLayer = 5;
constexpr int kCharacterLayer = 8;
constexpr int kToyLayer = 13;

enum class Kind { Box, Sphere, Capsule };

// One collider as both worlds build it: a box (full size), a sphere (radius in size.x) or a
// Y capsule (radius size.x, full height size.y), with a yaw.
struct ShapeDesign {
    Kind kind = Kind::Box;
    Vector3 size{1.0f};
    Vector3 position{0.0f};
    float yawDegrees = 0.0f;
    float mass = 0.0f;  // 0: static
    int layer = kStaticLayer;
    bool trigger = false;
};

struct CharacterDesign {
    Vector3 home{0.0f};
    float phase = 0.0f;
    std::vector<ShapeDesign> parts;  // positions relative to the character's origin
};

struct House {
    std::vector<ShapeDesign> statics;
    std::vector<ShapeDesign> triggers;
    std::vector<ShapeDesign> toys;
    std::vector<CharacterDesign> characters;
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

ShapeDesign Box(const Vector3& size, const Vector3& at, float yaw = 0.0f) {
    ShapeDesign s;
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
        ShapeDesign t = k % 2 == 0 ? Box(Vector3(0.6f, 0.4f, 0.4f), shelfTops[static_cast<std::size_t>(k / 2 % 8)] + Vector3(0, 0.2f, 0))
                                 : Box(Vector3(0.8f, 0.5f, 0.8f), Vector3(x + rng.Range(-4, 4), 0.8f, rng.Range(-2.5f, 2.5f)));
        t.trigger = true;
        t.layer = kTriggerLayer;
        house.triggers.push_back(t);
    }
    const int toys = room < 6 ? 43 : 42;
    for (int k = 0; k < toys; ++k) {
        ShapeDesign toy;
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
        ShapeDesign plot = Box(Vector3(1.2f, 0.3f, 1.0f), Vector3(6 * kRoomSpacing + 1.5f * static_cast<float>(k), 0.15f, -2.2f));
        plot.trigger = true;
        plot.layer = kTriggerLayer;
        house.triggers.push_back(plot);
    }
    for (int c = 0; c < 6; ++c) {
        CharacterDesign ch;
        ch.home = Vector3(static_cast<float>(c) * kRoomSpacing, 0.0f, -1.0f);
        ch.phase = static_cast<float>(c);
        ShapeDesign trunk;
        trunk.kind = Kind::Capsule;
        trunk.size = Vector3(0.25f, 1.2f, 0.25f);
        trunk.position = Vector3(0, 0.8f, 0);
        ShapeDesign head;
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

Vector3 CharacterPosition(const CharacterDesign& ch, int step) {
    const float t = static_cast<float>(step) * kDt;
    return ch.home + Vector3(2.5f * std::sin(0.8f * t + ch.phase), 0, 0.8f * std::cos(0.5f * t + ch.phase));
}

// --- Our world ---------------------------------------------------------------------------------

void AddCollider(GameObject* go, const ShapeDesign& s) {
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

GameObject* MakeObject(Scene& scene, const std::string& name, const ShapeDesign& s, Transform* parent = nullptr) {
    GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name, scene);
    go->SetLayer(s.layer);
    go->transform()->SetPosition(s.position);
    go->transform()->SetEulerAngles(Vector3(0, s.yawDegrees, 0));
    AddCollider(go, s);
    return go;
}

struct OurWorld {
    std::vector<Transform*> characters;
    std::vector<Interactable*> draggables;  // in the order of house.toys, when built so
};

// A toy as the game builds a draggable of that shape, size and mass, turned by its yaw.
Interactable* MakeDraggableToy(content::RoomParts& room, const ShapeDesign& s) {
    content::DraggableDesign design;
    design.name = "Toy";
    design.mass = s.mass;
    design.shape = s.kind == Kind::Box ? content::BodyShape::Box
                 : s.kind == Kind::Sphere ? content::BodyShape::Sphere : content::BodyShape::Capsule;
    design.size = s.kind == Kind::Box      ? s.size
                : s.kind == Kind::Sphere   ? Vector3(2.0f * s.size.x)
                                           : Vector3(2.0f * s.size.x, s.size.y, 2.0f * s.size.x);
    const float halfHeight = s.kind == Kind::Sphere ? s.size.x : 0.5f * s.size.y;
    Interactable* toy = content::MakeDraggable(room, design, s.position - Vector3(0.0f, halfHeight, 0.0f));
    toy->transform()->SetEulerAngles(Vector3(0, s.yawDegrees, 0));
    return toy;
}

OurWorld BuildOurs(Scene& scene, const House& house, bool draggables) {
    OurWorld ours;
    for (const auto& s : house.statics) MakeObject(scene, "Static", s);
    for (const auto& s : house.triggers) MakeObject(scene, "Trigger", s);
    if (draggables) {
        content::RoomParts room;
        GameObject* group = GameObject::Create("Interactables", scene);
        group->SetActive(false);  // filled first, then brought to life
        room.interactables = group->transform();
        for (const auto& s : house.toys) ours.draggables.push_back(MakeDraggableToy(room, s));
        group->SetActive(true);
    } else {
        for (const auto& s : house.toys) MakeObject(scene, "Toy", s)->AddComponent<Rigidbody>()->SetMass(s.mass);
    }
    for (const auto& ch : house.characters) {
        GameObject* root = GameObject::Create("Character", scene);
        root->SetLayer(kCharacterLayer);
        root->transform()->SetPosition(CharacterPosition(ch, 0));
        root->AddComponent<Rigidbody>()->SetIsKinematic(true);
        for (const auto& part : ch.parts) {
            ShapeDesign placed = part;
            placed.position += root->transform()->position();
            MakeObject(scene, "Part", placed, root->transform());
        }
        ours.characters.push_back(root->transform());
    }
    return ours;
}

// --- The same shapes straight in Bullet --------------------------------------------------------

// What the raw world's broadphase needs to treat a draggable's trigger as ours does.
struct RawTrigger {
    const btCollisionObject* body = nullptr;  // never tested against its own body
    bool triggersOnly = false;                // nor, if so, against anything solid
};

// A trigger's user index is its place in `triggers` (user pointers are taken: the material
// hooks read them as ours).
struct RawFilter final : btOverlapFilterCallback {
    const std::vector<RawTrigger>* triggers = nullptr;

    bool Skips(const btCollisionObject* a, const btCollisionObject* b) const {
        const int index = a->getUserIndex();
        if (index < 0) return false;
        const RawTrigger& trigger = (*triggers)[static_cast<std::size_t>(index)];
        return trigger.body == b ||
               (trigger.triggersOnly && (b->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0);
    }
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
            return false;
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !Skips(a, b) && !Skips(b, a) && Heard(a, b);
    }
    // Our world's rule: two solids meet only if one of them moves by itself, and a trigger
    // meets only something with a body (a draggable's trigger rides on one).
    static bool Heard(const btCollisionObject* a, const btCollisionObject* b) {
        auto trigger = [](const btCollisionObject* o) { return !o->hasContactResponse(); };
        auto bodied = [](const btCollisionObject* o) { return btRigidBody::upcast(o) != nullptr || o->getUserIndex() >= 0; };
        if (trigger(a) || trigger(b)) return bodied(a) || bodied(b);
        return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
    }
};

// A collider of a built draggable as the raw world builds it, placed relative to `root` (its
// own object or a child of it, unturned).
ShapeDesign DesignOfCollider(const Collider& c, const Transform& root) {
    ShapeDesign s;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        s.kind = Kind::Box;
        s.size = box->size();
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        s.kind = Kind::Sphere;
        s.size = Vector3(sphere->radius());
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        s.kind = Kind::Capsule;  // the bench's capsules stand upright
        s.size = Vector3(capsule->radius(), capsule->height(), capsule->radius());
    }
    s.position = c.transform() == &root ? c.center() : c.transform()->localPosition() + c.center();
    return s;
}

struct RawWorld {
    struct Draggable {
        btRigidBody* body = nullptr;
        btCollisionObject* trigger = nullptr;
    };

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> characters;
    std::vector<Draggable> draggables;
    std::vector<RawTrigger> triggerTags;
    RawFilter filter;

    RawWorld() {
        filter.triggers = &triggerTags;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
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
    btCollisionShape* MakeShape(const ShapeDesign& s) {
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

    // Our bodies' sweep for fast motion: a ball as wide as the shape's thinnest side.
    static void Sweep(btRigidBody& body) {
        btVector3 lo;
        btVector3 hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        const float radius = std::min({half.x(), half.y(), half.z()});
        body.setCcdMotionThreshold(radius);
        body.setCcdSweptSphereRadius(radius);
    }

    static btTransform Pose(const ShapeDesign& s) {
        return bullet::ToBt(s.position, math::Euler(Vector3(0, s.yawDegrees, 0)));
    }

    void AddFixed(const ShapeDesign& s) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(MakeShape(s));
        o->setWorldTransform(Pose(s));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | (s.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        o->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(o));
    }

    void AddToy(const ShapeDesign& s) {
        btCollisionShape* shape = MakeShape(s);
        btVector3 inertia;
        shape->calculateLocalInertia(1.0f, inertia);
        inertia *= s.mass;
        btRigidBody::btRigidBodyConstructionInfo info(s.mass, nullptr, shape, inertia);
        info.m_startWorldTransform = Pose(s);
        info.m_linearSleepingThreshold = 0.1f;
        info.m_angularSleepingThreshold = 0.1f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setDamping(0.0f, 1.0f - std::pow(1.0f / (1.0f + 0.05f * kDt), 1.0f / kDt));
        Sweep(*body);
        world.addRigidBody(body.get());
        objects.push_back(std::move(body));
    }

    // The same body and trigger as a draggable built by the game, read from the built one.
    // The recipe centres every part on the root, so the body's centre is the root's.
    void AddDraggable(const Interactable& toy, const ShapeDesign& placed) {
        const Rigidbody& ours = *toy.Rigidbody;
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(ours.colliders().size()));
        for (const Collider* part : ours.colliders()) {
            const ShapeDesign s = DesignOfCollider(*part, *toy.transform());
            compound->addChildShape(bullet::ToBt(s.position, math::kIdentity), MakeShape(s));
        }
        btVector3 inertia;
        compound->calculateLocalInertia(1.0f, inertia);
        inertia *= ours.mass();
        btRigidBody::btRigidBodyConstructionInfo info(ours.mass(), nullptr, compound.get(), inertia);
        info.m_startWorldTransform = Pose(placed);
        info.m_linearSleepingThreshold = 0.1f;
        info.m_angularSleepingThreshold = 0.1f;
        shapes.push_back(std::move(compound));
        auto body = std::make_unique<btRigidBody>(info);
        body->setDamping(0.0f, 1.0f - std::pow(1.0f / (1.0f + 0.05f * kDt), 1.0f / kDt));
        if (HasFlag(ours.constraints(), RigidbodyConstraints::FreezeRotation)) body->setAngularFactor(btVector3(0, 0, 0));
        Sweep(*body);
        world.addRigidBody(body.get());

        const Collider& volume = *toy.BetweenInteractablesTrigger->gameObject()->GetComponent<Collider>();
        triggerTags.push_back(RawTrigger{body.get(), volume.overlapsTriggersOnly()});
        auto trigger = std::make_unique<btCollisionObject>();
        trigger->setCollisionShape(MakeShape(DesignOfCollider(volume, *toy.transform())));
        trigger->setWorldTransform(Pose(placed));
        trigger->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        trigger->setUserIndex(static_cast<int>(triggerTags.size()) - 1);
        world.addCollisionObject(trigger.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        draggables.push_back(Draggable{body.get(), trigger.get()});
        objects.push_back(std::move(body));
        objects.push_back(std::move(trigger));
    }

    void AddCharacter(const CharacterDesign& ch) {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(ch.parts.size()));
        for (const auto& part : ch.parts) compound->addChildShape(Pose(part), MakeShape(part));
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, compound.get());
        info.m_startWorldTransform = bullet::ToBt(CharacterPosition(ch, 0), math::kIdentity);
        shapes.push_back(std::move(compound));
        auto body = std::make_unique<btRigidBody>(info);
        // Moved by hand, in the group of moving things (Bullet's default group for a body
        // without mass is the static one, which never meets the static triggers).
        body->setCollisionFlags((body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                ~btCollisionObject::CF_STATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        characters.push_back(body.get());
        objects.push_back(std::move(body));
    }

    // `built` holds our draggables when the toys are built as the game builds them.
    void Build(const House& house, const std::vector<Interactable*>& built) {
        for (const auto& s : house.statics) AddFixed(s);
        for (const auto& s : house.triggers) AddFixed(s);
        for (std::size_t i = 0; i < house.toys.size(); ++i) {
            if (built.empty())
                AddToy(house.toys[i]);
            else
                AddDraggable(*built[i], house.toys[i]);
        }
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
        // Triggers ride on their bodies and sleep with them.
        for (const Draggable& d : draggables) {
            const bool awake = d.body->isActive();
            if (awake) {
                d.trigger->setWorldTransform(d.body->getWorldTransform());
                world.updateSingleAabb(d.trigger);
            }
            if (d.trigger->isActive() != awake) d.trigger->forceActivationState(awake ? ACTIVE_TAG : ISLAND_SLEEPING);
        }
    }
};

double Microseconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

struct SceneRun {
    double oursUs = 0.0;    // per step
    double rawUs = 0.0;
    double steadyAllocationsPerStep = 0.0;
    int sleeping = 0;
    int rawSleeping = 0;
    int awakeAtEnd = 0;     // Bullet objects awake in our world after the last step
    int rayHits = 0;
    double rayUs = 0.0;
};

// Builds the house in a world of its own and in Bullet alone, steps both in turn, then casts
// the rays.
SceneRun RunScene(const House& house, bool draggables, int steps, int warm) {
    SceneRun run;
    Engine engine;
    Scene* scene = engine.scenes().CreateScene("Bench");
    PhysicsWorld& physics = PhysicsWorld::Of(engine);
    OurWorld ours = BuildOurs(*scene, house, draggables);
    physics.SyncTransforms();  // our bodies take their colliders, which the raw world reads
    RawWorld raw;
    raw.Build(house, ours.draggables);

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
    run.oursUs = oursUs / steps;
    run.rawUs = rawUs / steps;
    run.steadyAllocationsPerStep = static_cast<double>(steadyAllocations) / static_cast<double>(steps - warm);
    run.rawSleeping = raw.Sleeping();
    run.awakeAtEnd = physics.AwakeObjectCount();
    std::vector<Rigidbody*> bodies;
    engine.FindObjectsOfType(bodies);
    for (Rigidbody* body : bodies) run.sleeping += body->IsSleeping() ? 1 : 0;

    // 1,000 rays from the viewer's side into the rooms, seeing toys and furniture only.
    RaycastHit hits[16];
    Lcg rng;
    rng.state = 777u;
    const int mask = (1 << kStaticLayer) | (1 << kToyLayer);
    const auto r0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) {
        const float x = static_cast<float>(i % kRooms) * kRoomSpacing;
        const Vector3 origin(x + rng.Range(-3, 3), 3.0f, -9.0f);
        const Vector3 target(x + rng.Range(-4, 4), rng.Range(0, 2.5f), rng.Range(-2.5f, 2.8f));
        run.rayHits += Physics::Raycast(origin, target - origin, 30.0f, hits, 16, mask);
    }
    run.rayUs = Microseconds(r0, std::chrono::steady_clock::now());
    return run;
}

void Report(const char* what, const SceneRun& run) {
    std::printf("%s: per step ours %.1f us, Bullet alone %.1f us; %d bodies asleep at the end (%d in Bullet alone), "
                "%d Bullet objects awake; %d ray hits\n",
                what, run.oursUs, run.rawUs, run.sleeping, run.rawSleeping, run.awakeAtEnd, run.rayHits);
}

}  // namespace

int main(int argc, char** argv) {
    bool shortRun = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--short") == 0) shortRun = true;
    Log::SetConsoleEnabled(false);
    const int warm = static_cast<int>(std::lround(kWarmSeconds * 60.0));
    const int steps = shortRun ? warm + 180 : 3600;

    const House house = BuildHouse();
    const SceneRun toys = RunScene(house, false, steps, warm);
    const SceneRun draggables = RunScene(house, true, steps, warm);

    std::printf("%zu static, %zu triggers, %zu bodies, %zu characters; %d steps, allocations counted after %d\n",
                house.statics.size(), house.triggers.size(), house.toys.size(), house.characters.size(), steps, warm);
    Report("toys of one shape", toys);
    Report("toys built as draggables", draggables);
    std::printf("FIGURE physics_overhead_vs_bullet %.3f ratio\n", toys.oursUs / toys.rawUs);
    std::printf("FIGURE physics_overhead_vs_bullet_draggables %.3f ratio\n", draggables.oursUs / draggables.rawUs);
    std::printf("FIGURE physics_step_us_draggables %.1f us\n", draggables.oursUs);
    std::printf("FIGURE raycast_1000_us %.1f us\n", toys.rayUs);
    std::printf("FIGURE physics_steady_allocs_per_step %.3f count\n", toys.steadyAllocationsPerStep);
    std::printf("FIGURE physics_steady_allocs_per_step_draggables %.3f count\n", draggables.steadyAllocationsPerStep);
    return 0;
}
