// PhysicsWorld: the engine module that runs Bullet. Each frame it takes fixed steps of
// Time::fixedDeltaTime (1/60 s) from an accumulator of the frame's delta time. Around every
// step it syncs transforms both ways: static colliders and kinematic bodies read their
// transforms before it, dynamic bodies write theirs after it. Then it compares the contacts
// with the step before and delivers OnTriggerEnter/Exit and OnCollisionEnter to components,
// never during the step. Colliders and bodies register themselves when enabled; the Bullet
// objects they need are built lazily before the next step or query.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/physics/ContactPairTable.h"
#include "platform/physics/PhysicsTag.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/EngineModule.h"
#include "platform/scene/Ref.h"

class btCollisionObject;
class btRigidBody;
class btPersistentManifold;

namespace platform {

class Collider;
class Engine;
class Rigidbody;
struct BulletState;
struct RayCollector;

class PhysicsWorld final : public EngineModule {
public:
    // The world of `engine`, created on first use.
    static PhysicsWorld& Of(Engine& engine);

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void OnPhysics(float deltaTime) override;

    // Syncs, takes one step of `dt` seconds now and delivers its contacts.
    void Step(float dt);
    // Brings Bullet up to date with the scene without stepping: new and changed colliders and
    // bodies, moved transforms. Steps do this themselves.
    void SyncTransforms();

    // All hits along the ray up to maxDistance, nearest first, at most `capacity` of them.
    int Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* buffer,
                int capacity, int layerMask, bool includeTriggers);

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    Vector3 gravity() const { return worldGravity; }
    void SetGravity(const Vector3& value);

    // The fixed step, seconds (the engine's Time::fixedDeltaTime, 1/60 by default).
    float fixedDeltaTime() const;
    std::int64_t stepCount() const { return steps; }
    // Bullet objects that the next step moves or tests: awake bodies and the triggers riding
    // them (static colliders and sleeping bodies cost nothing).
    int AwakeObjectCount() const;
    // The bodies that may be awake: every body of this world that is awake is among them, with
    // at most a few that sleep, in no particular order. Read only; it changes with steps and
    // with calls that wake or remove bodies.
    std::span<Rigidbody* const> BodiesThatMayBeAwake() const { return awakeBodies; }
    // Blocks Bullet has taken from the system heap, in this process (see BulletAllocator).
    static std::uint64_t BulletAllocationCount();

private:
    friend class Collider;
    friend class Rigidbody;
    friend struct BulletState;
    friend struct RayCollector;
    friend struct SpeedLimitedWorld;

    // Registration, called from the components' OnEnable/OnDisable and setters.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ColliderChanged(Collider* c, bool triggerChanged);
    void ColliderMayHaveMoved(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    void BodyModeChanged(Rigidbody* b);
    // A body that may be awake now (woken, pushed, put to sleep by hand) goes on the list of
    // awake bodies, which every pass over bodies reads instead of the whole registry; each
    // step rebuilds the list from Bullet's bodies once it has settled who sleeps.
    void NoteAwake(Rigidbody* b);
    void BodyMayHaveMoved(Rigidbody* b);
    void ListAwakeBodies(btRigidBody* const* all, int count);
    void Unlist(Rigidbody* b);
    void ReserveBodyLists(std::size_t capacity);
    void SaveKinematicStates(float dt);
    void PredictAwakeBodies(float dt);

    // Building Bullet objects.
    void QueueCollider(Collider* c);
    void QueueBody(Rigidbody* b);
    void ProcessPending();
    void Attach(Collider* c);
    void DetachObject(Collider* c);
    void DetachPart(Collider* c);
    void BuildStandalone(Collider* c);
    void RebuildBody(Rigidbody* b);
    void RefreshPartPose(Collider* c, const Vector3& bodyPosition, const Quaternion& bodyRotation);
    void AddBodyToWorld(Rigidbody* b);
    void RemoveBodyFromWorld(Rigidbody* b);
    Rigidbody* FindBody(const Collider* c) const;
    void MarkPairsForRecheck(const Collider* c);

    // Per step.
    void PollColliders();
    void PollBodies();
    void WriteBodyPoses();
    void FollowBodyActivation();
    void CollectContacts();
    // Bodies from `lists` (each taken once), in registry order if `ordered`, into scratchBodies.
    void GatherBodies(std::initializer_list<const std::vector<Rigidbody*>*> lists, bool ordered);
    // The Bullet objects that may be awake: awake bodies and the triggers left awake, in the
    // Bullet world's order, into scratchObjects (or all the awake ones, found by a pass over
    // the world when much of it is awake: awakeObjectsScanned).
    void GatherAwakeObjects();
    // Debug builds check the short lists against a pass over everything.
    void CheckAwakeObjectsListed() const;
    void DispatchEvents();
    void WakeBodiesNear(const btCollisionObject& moved);
    // A trigger that moved or appeared apart from its body's steps: awake for the next step,
    // so its overlaps are tested at its new place, then asleep again (see FollowBodyActivation).
    void WakeTriggerForAStep(Collider* c);
    // Gives a standalone collider's object the shape for a new world scale, in place.
    void Reshape(Collider* c, const Vector3& scale);
    // Drops the contact points that reshaped colliders' pairs found on their old shapes.
    void ForgetReshapedContacts();

    // Contact events.
    enum class EventKind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    struct ContactEvent {
        EventKind kind = EventKind::TriggerEnter;
        Ref<Collider> a;
        Ref<Collider> b;
        Ref<Rigidbody> bodyA;  // taken when queued: a collider being removed has let go of it
        Ref<Rigidbody> bodyB;
        Vector3 normalOnB{0.0f};  // points from b towards a
        Vector3 impulse{0.0f};    // applied to a
        Vector3 relativeVelocity{0.0f};  // b's velocity minus a's
        int contactCount = 0;
        Vector3 points[4];
        float separations[4] = {};
    };
    void QueueTriggerEvent(EventKind kind, Collider* a, Collider* b);
    void QueueCollisionEvent(Collider* a, Collider* b, const btPersistentManifold& m);
    void DeliverCollision(const ContactEvent& e, bool sideA);
    // Forgets the pairs of `c`, queueing exits for its trigger pairs.
    void QueuePairEnds(const Collider* c);
    void Prepare();
    void Refilter();
    void MoveStandalone(Collider* c);
    void PartMoved(Collider* c);
    static Collider* ColliderOf(const PhysicsTag& tag, int part);
    static bool ObjectActive(const Collider* c);

    Engine* engine;
    std::unique_ptr<BulletState> bullet;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> pendingColliders;
    // Colliders whose transform or layer may have changed since the last poll (their
    // transforms tell them), in the order they were told; and the list being polled.
    std::vector<Collider*> movedColliders;
    std::vector<Collider*> pollingColliders;
    std::vector<Collider*> wokenTriggers;  // triggers awake on their own (WakeTriggerForAStep)
    std::vector<Collider*> reshapedColliders;  // given a new shape since the last step
    std::vector<Rigidbody*> pendingBodies;
    std::vector<Collider*> scratchColliders;
    std::vector<ContactEvent> events;
    // Superset of the bodies awake in Bullet (see NoteAwake); the bodies that fell asleep in
    // the last step, whose poses and speeds are read once more; bodies whose transform told of
    // a change since the last poll; bodies that had a trigger awake after the last step began.
    std::vector<Rigidbody*> awakeBodies;
    std::vector<Rigidbody*> dozedBodies;
    std::vector<Rigidbody*> movedBodies;
    std::vector<Rigidbody*> triggerBodies;
    std::vector<Rigidbody*> scratchBodies;
    std::vector<Rigidbody*> listingBodies;
    std::vector<const btCollisionObject*> scratchObjects;
    std::vector<btPersistentManifold*> scratchManifolds;
    std::uint32_t visitStamp = 0;
    bool awakeObjectsScanned = false;
    // By collider serial: the step (stamp) in which its object was last seen awake.
    std::vector<std::uint32_t> awakeMarks;
    ContactPairTable pairs;
    std::uint32_t layerMasks[32];  // bit j of layerMasks[i]: layers i and j collide
    Vector3 worldGravity{0.0f, -9.81f, 0.0f};
    double accumulator = 0.0;
    std::int64_t steps = 0;
    std::uint32_t stamp = 0;
    std::uint32_t nextSerial = 1;
    bool refilterAll = false;
    bool dispatching = false;
};

}  // namespace platform
