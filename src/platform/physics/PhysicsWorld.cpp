#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

#include "platform/physics/BulletAllocator.h"
#include "platform/physics/BulletInclude.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeRaycast.h"
#include "platform/scene/Engine.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include <LinearMath/btAabbUtil2.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {

// When more than one in this many bodies or objects are on the short lists, passes over the
// whole registry or world are cheaper than sorting the lists (in a world of some size: in a
// small one either costs nothing).
constexpr std::size_t kBusyShare = 8;
constexpr std::size_t kBusyMinimum = 256;
bool Busy(std::size_t listed, std::size_t all) { return all >= kBusyMinimum && listed * kBusyShare > all; }
// Shapes this close count as touching for OnCollisionEnter (scene units); triggers need a
// real overlap.
constexpr float kContactOffset = 0.01f;
// Rays collect at most this many hits before keeping only the nearest ones.
constexpr std::size_t kRayHitCapacity = 512;

// A node of a list kept in one vector: a freed one if there is one, else a new one at the end.
template <class Node>
int TakeNode(std::vector<Node>& nodes, std::vector<int>& freeNodes) {
    if (freeNodes.empty()) {
        nodes.emplace_back();
        return static_cast<int>(nodes.size()) - 1;
    }
    const int n = freeNodes.back();
    freeNodes.pop_back();
    return n;
}

// Puts a registered collider or body on a list once; its flag says it is there.
template <class T>
void ListOnce(T* item, bool registered, bool& listed, std::vector<T*>& list) {
    if (listed || !registered) return;
    listed = true;
    list.push_back(item);
}

const PhysicsTag* TagOf(const btCollisionObject* o) { return static_cast<const PhysicsTag*>(o->getUserPointer()); }

float Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB) {
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
        case PhysicMaterialCombine::Average: break;
    }
    return 0.5f * (a + b);
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsTag* ta = TagOf(a);
    const PhysicsTag* tb = TagOf(b);
    if (!ta || !tb || !ta->material || !tb->material) return btMin(a->getFriction() * b->getFriction(), btScalar(10));
    return Combine(ta->material->dynamicFriction, tb->material->dynamicFriction, ta->material->frictionCombine,
                   tb->material->frictionCombine);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsTag* ta = TagOf(a);
    const PhysicsTag* tb = TagOf(b);
    if (!ta || !tb || !ta->material || !tb->material) return a->getRestitution() * b->getRestitution();
    return Combine(ta->material->bounciness, tb->material->bounciness, ta->material->bounceCombine,
                   tb->material->bounceCombine);
}

// Material combining is process-wide; it falls back to Bullet's own rule for objects that are
// not ours.
void InstallBulletHooks() {
    static const bool installed = [] {
        BulletAllocator::Install();
        gCalculateCombinedFrictionCallback = CombinedFriction;
        gCalculateCombinedRestitutionCallback = CombinedRestitution;
        return true;
    }();
    (void)installed;
}

bool PairAllowed(const PhysicsTag& a, const PhysicsTag& b, const std::uint32_t* layerMasks) {
    if (a.body && a.body == b.body) return false;  // a body's trigger never meets the body
    if (((layerMasks[a.layer] >> b.layer) & 1u) == 0) return false;
    // Nobody would hear of it: a trigger for triggers only against a solid.
    if ((a.triggersOnly && !b.isTrigger) || (b.triggersOnly && !a.isTrigger)) return false;
    if (a.isTrigger || b.isTrigger) return a.body || b.body;
    return a.dynamic || b.dynamic;
}

bool Near(const Vector3& a, const Vector3& b, float epsilon = 1e-5f) {
    const Vector3 d = glm::abs(a - b);
    return d.x <= epsilon && d.y <= epsilon && d.z <= epsilon;
}

bool Near(const Quaternion& a, const Quaternion& b) { return std::abs(glm::dot(a, b)) >= 1.0f - 1e-6f; }

Vector3 WorldScale(const Transform& t) { return glm::abs(t.lossyScale()); }

}  // namespace

// The layer matrix as a broadphase filter, so ignored pairs never reach the narrow phase.
struct LayerFilter final : btOverlapFilterCallback {
    const std::uint32_t* layerMasks = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsTag* a = TagOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const PhysicsTag* b = TagOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a && b && PairAllowed(*a, *b, layerMasks);
    }
};

struct RayRecord {
    float distance;
    Collider* collider;
    Vector3 normal;
};

// Walks the broadphase tree along the ray and tests each collider it reaches exactly (see
// ShapeRaycast), keeping every hit (Bullet's own callbacks keep only the nearest) in a
// preallocated list, filtered by layer mask and trigger flag.
struct RayCollector final : btBroadphaseRayCallback {
    std::vector<RayRecord>* hits = nullptr;
    Vector3 origin{0.0f};
    Vector3 direction{0.0f};  // unit length
    float length = 0.0f;
    std::uint32_t mask = ~0u;
    bool triggers = true;

    RayCollector(const Vector3& from, const Vector3& dir, float maxDistance)
        : origin(from), direction(dir), length(maxDistance) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = maxDistance;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsTag* tag = TagOf(object);
        if (!tag || (tag->layerBits & mask) == 0 || (!triggers && tag->isTrigger)) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                Test(*tag, i, pose * compound->getChildTransform(i), *compound->getChildShape(i));
        } else {
            Test(*tag, -1, pose, *shape);
        }
        return true;  // go on: every hit counts
    }

    void Test(const PhysicsTag& tag, int part, const btTransform& pose, const btCollisionShape& shape);
};

// What a body's continuous collision sweep stops at: the first solid it would enter, not
// itself, not a trigger, not a pair the layer matrix keeps apart, and not something it moves
// away from or only grazes.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(btRigidBody* self, const btVector3& from, const btVector3& to, btOverlappingPairCache* cache,
                  btScalar allowedPenetration)
        : ClosestConvexResultCallback(from, to), me(self), pairCache(cache), allowed(allowedPenetration) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == me || !other->hasContactResponse()) return false;
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        return pairCache->needsBroadphaseCollision(proxy, me->getBroadphaseHandle());
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        if (result.m_hitCollisionObject == me || !result.m_hitCollisionObject->hasContactResponse()) return 1.0f;
        const btVector3 motion = m_convexToWorld - m_convexFromWorld;
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.dot(motion) >= -allowed) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    btRigidBody* me;
    btOverlappingPairCache* pairCache;
    btScalar allowed;
};

// For every object, the list of its broadphase pairs, kept from the pair cache's notices of
// pairs added and removed. The lists are threaded through nodes; an object's user index 3 is
// its record, which holds its first node and how many it has, so a pair leaves by a walk
// along the shorter of its two lists (a floor has hundreds of pairs, a thing on it a few).
class PairLists final : public btOverlappingPairCallback {
public:
    PairLists() {
        nodes.reserve(8192);
        freeNodes.reserve(8192);
        records.reserve(4096);
        freeRecords.reserve(4096);
    }

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) override {
        const int n = TakeNode(nodes, freeNodes);
        Node& node = nodes[static_cast<std::size_t>(n)];
        node.proxies[0] = p0;
        node.proxies[1] = p1;
        for (int side = 0; side < 2; ++side) {
            Record& record = RecordOf(ObjectOf(node.proxies[side]), true);
            node.prev[side] = -1;
            node.next[side] = record.first;
            if (record.first >= 0) At(record.first).prev[SideOf(record.first, node.proxies[side])] = n;
            record.first = n;
            ++record.count;
        }
        return nullptr;  // the cache makes the pair itself
    }

    void* removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher*) override {
        const int n = Find(p0, p1);
        if (n >= 0) Unlink(n);
        return nullptr;
    }

    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher*) override {
        btCollisionObject* o = ObjectOf(proxy);
        while (o->getUserIndex3() >= 0) Unlink(records[static_cast<std::size_t>(o->getUserIndex3())].first);
    }

    // Calls fn(proxy0, proxy1) for each pair of `o`.
    template <class Fn>
    void ForEachPair(const btCollisionObject* o, Fn&& fn) const {
        if (o->getUserIndex3() < 0) return;
        for (int n = records[static_cast<std::size_t>(o->getUserIndex3())].first; n >= 0;) {
            const Node& node = nodes[static_cast<std::size_t>(n)];
            n = node.next[ObjectOf(node.proxies[0]) == o ? 0 : 1];
            fn(node.proxies[0], node.proxies[1]);
        }
    }

private:
    struct Node {
        btBroadphaseProxy* proxies[2] = {nullptr, nullptr};
        int prev[2] = {-1, -1};  // neighbours in each object's list
        int next[2] = {-1, -1};
    };
    struct Record {
        int first = -1;
        int count = 0;
    };

    static btCollisionObject* ObjectOf(const btBroadphaseProxy* p) { return static_cast<btCollisionObject*>(p->m_clientObject); }
    Node& At(int n) { return nodes[static_cast<std::size_t>(n)]; }
    int SideOf(int n, const btBroadphaseProxy* p) const { return nodes[static_cast<std::size_t>(n)].proxies[0] == p ? 0 : 1; }

    Record& RecordOf(btCollisionObject* o, bool make) {
        if (o->getUserIndex3() < 0 && make) {
            int r = 0;
            if (freeRecords.empty()) {
                r = static_cast<int>(records.size());
                records.emplace_back();
            } else {
                r = freeRecords.back();
                freeRecords.pop_back();
                records[static_cast<std::size_t>(r)] = Record{};
            }
            o->setUserIndex3(r);
        }
        return records[static_cast<std::size_t>(o->getUserIndex3())];
    }

    // The node of the pair (p0, p1), or -1.
    int Find(const btBroadphaseProxy* p0, const btBroadphaseProxy* p1) const {
        const btCollisionObject* o0 = ObjectOf(p0);
        const btCollisionObject* o1 = ObjectOf(p1);
        if (o0->getUserIndex3() < 0 || o1->getUserIndex3() < 0) return -1;
        const Record& r0 = records[static_cast<std::size_t>(o0->getUserIndex3())];
        const Record& r1 = records[static_cast<std::size_t>(o1->getUserIndex3())];
        const btBroadphaseProxy* self = r0.count <= r1.count ? p0 : p1;
        const btBroadphaseProxy* other = self == p0 ? p1 : p0;
        for (int n = (self == p0 ? r0 : r1).first; n >= 0;) {
            const Node& node = nodes[static_cast<std::size_t>(n)];
            const int side = node.proxies[0] == self ? 0 : 1;
            if (node.proxies[1 - side] == other) return n;
            n = node.next[side];
        }
        return -1;
    }

    void Unlink(int n) {
        Node& node = At(n);
        for (int side = 0; side < 2; ++side) {
            btCollisionObject* o = ObjectOf(node.proxies[side]);
            Record& record = records[static_cast<std::size_t>(o->getUserIndex3())];
            const int prev = node.prev[side];
            const int next = node.next[side];
            if (prev >= 0)
                At(prev).next[SideOf(prev, node.proxies[side])] = next;
            else
                record.first = next;
            if (next >= 0) At(next).prev[SideOf(next, node.proxies[side])] = prev;
            if (--record.count == 0) {
                freeRecords.push_back(o->getUserIndex3());
                o->setUserIndex3(-1);
            }
        }
        node = Node{};
        freeNodes.push_back(n);
    }

    std::vector<Node> nodes;
    std::vector<int> freeNodes;
    std::vector<Record> records;
    std::vector<int> freeRecords;
};

// Bullet's dispatcher with, for every object, the list of its contact manifolds: a step's
// contacts are read from the objects that can have new ones (the awake ones), and a reshaped
// trigger's from its own, instead of from every manifold in the world. The lists are threaded
// through nodes kept beside Bullet's manifold array, in the same order; an object's first node
// is its user index 2.
// It also dispatches only the pairs with an awake object when the world lists them (see
// awakeObjects): Bullet's own walk visits every pair and does nothing for one whose objects
// both sleep, so the other pairs, in the pair array's order, give the same step.
class ManifoldListDispatcher final : public btCollisionDispatcher {
public:
    explicit ManifoldListDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
        nodes.reserve(8192);
        freeNodes.reserve(8192);
        nodeAt.reserve(8192);
        selectedPairs.reserve(8192);
    }

    // Set by the world for one dispatch: the objects that may be awake (every awake one is
    // among them), or null for Bullet's walk over every pair.
    const std::vector<const btCollisionObject*>* awakeObjects = nullptr;
    PairLists pairLists;

    void dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info, btDispatcher* d) override {
        const std::vector<const btCollisionObject*>* awake = std::exchange(awakeObjects, nullptr);
        // Bullet's deterministic option walks the pairs in another order.
        if (!awake || info.m_deterministicOverlappingPairs) {
            btCollisionDispatcher::dispatchAllCollisionPairs(cache, info, d);
            return;
        }
        selectedPairs.clear();
        for (const btCollisionObject* o : *awake) {
            if (!o->isActive()) continue;
            pairLists.ForEachPair(o, [&](btBroadphaseProxy* p0, btBroadphaseProxy* p1) {
                selectedPairs.push_back(cache->findPair(p0, p1));
            });
        }
        // The pair array's order; a pair of two awake objects was taken twice.
        std::sort(selectedPairs.begin(), selectedPairs.end());
        selectedPairs.erase(std::unique(selectedPairs.begin(), selectedPairs.end()), selectedPairs.end());
#ifndef NDEBUG
        CheckSelectedPairs(*cache);
#endif
        const btNearCallback nearCallback = getNearCallback();
        for (btBroadphasePair* pair : selectedPairs) nearCallback(*pair, *this, info);
    }

    btPersistentManifold* getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) override {
        btPersistentManifold* m = btCollisionDispatcher::getNewManifold(b0, b1);
        const int n = TakeNode(nodes, freeNodes);
        Node& node = nodes[static_cast<std::size_t>(n)];
        node.manifold = m;
        node.objects[0] = const_cast<btCollisionObject*>(b0);
        node.objects[1] = const_cast<btCollisionObject*>(b1);
        for (int side = 0; side < 2; ++side) {
            btCollisionObject* o = node.objects[side];
            const int first = o->getUserIndex2();
            node.prev[side] = -1;
            node.next[side] = first;
            if (first >= 0) At(first).prev[SideOf(first, o)] = n;
            o->setUserIndex2(n);
        }
        nodeAt.push_back(n);  // Bullet appended the manifold to its list
        return m;
    }

    void releaseManifold(btPersistentManifold* m) override {
        const auto index = static_cast<std::size_t>(m->m_index1a);
        const int n = nodeAt[index];
        Node& node = At(n);
        for (int side = 0; side < 2; ++side) {
            btCollisionObject* o = node.objects[side];
            if (!o) continue;  // its object left the world first
            const int prev = node.prev[side];
            const int next = node.next[side];
            if (prev >= 0)
                At(prev).next[SideOf(prev, o)] = next;
            else
                o->setUserIndex2(next);
            if (next >= 0) At(next).prev[SideOf(next, o)] = prev;
        }
        freeNodes.push_back(n);
        // Bullet moves its last manifold into the freed place.
        nodeAt[index] = nodeAt.back();
        nodeAt.pop_back();
        btCollisionDispatcher::releaseManifold(m);
    }

    // An object left the world: manifolds Bullet keeps for it a while longer (a step's
    // predicted contacts) no longer reach it, so its memory can be a new object.
    void ForgetObject(btCollisionObject* o) {
#ifndef NDEBUG
        if (o->getUserIndex3() >= 0) {
            std::fprintf(stderr, "PhysicsWorld: an object left the world with pairs listed\n");
            std::abort();
        }
#endif
        for (int n = o->getUserIndex2(); n >= 0;) {
            Node& node = At(n);
            const int side = SideOf(n, o);
            n = node.next[side];
            node.objects[side] = nullptr;
            node.prev[side] = -1;
            node.next[side] = -1;
        }
        o->setUserIndex2(-1);
    }

    template <class Fn>
    void ForEachManifold(const btCollisionObject* o, Fn&& fn) const {
        for (int n = o->getUserIndex2(); n >= 0;) {
            const Node& node = nodes[static_cast<std::size_t>(n)];
            n = node.next[node.objects[0] == o ? 0 : 1];
            fn(node.manifold);
        }
    }

private:
    // Debug builds: the selected pairs are those of Bullet's walk that have an awake object.
    void CheckSelectedPairs(btOverlappingPairCache& cache) const {
        const int count = cache.getNumOverlappingPairs();
        const btBroadphasePair* all = count > 0 ? cache.getOverlappingPairArrayPtr() : nullptr;
        std::size_t expected = 0;
        for (int i = 0; i < count; ++i) {
            const auto* o0 = static_cast<const btCollisionObject*>(all[i].m_pProxy0->m_clientObject);
            const auto* o1 = static_cast<const btCollisionObject*>(all[i].m_pProxy1->m_clientObject);
            if (o0->isActive() || o1->isActive()) ++expected;
        }
        bool valid = expected == selectedPairs.size();
        for (const btBroadphasePair* p : selectedPairs) {
            if (!valid) break;
            const auto* o0 = static_cast<const btCollisionObject*>(p ? p->m_pProxy0->m_clientObject : nullptr);
            const auto* o1 = static_cast<const btCollisionObject*>(p ? p->m_pProxy1->m_clientObject : nullptr);
            valid = p && p >= all && p < all + count && (o0->isActive() || o1->isActive());
        }
        if (valid) return;
        std::fprintf(stderr, "PhysicsWorld: %zu pairs dispatched, %zu have an awake object\n", selectedPairs.size(), expected);
        std::abort();
    }

    struct Node {
        btPersistentManifold* manifold = nullptr;
        btCollisionObject* objects[2] = {nullptr, nullptr};
        int prev[2] = {-1, -1};  // neighbours in each object's list
        int next[2] = {-1, -1};
    };
    Node& At(int n) { return nodes[static_cast<std::size_t>(n)]; }
    int SideOf(int n, const btCollisionObject* o) const { return nodes[static_cast<std::size_t>(n)].objects[0] == o ? 0 : 1; }

    std::vector<Node> nodes;
    std::vector<int> freeNodes;
    std::vector<int> nodeAt;  // node of each manifold, by its place in Bullet's list
    std::vector<btBroadphasePair*> selectedPairs;
};

// Bullet's world with our integration: each body's speed limit is applied after the contacts
// are solved, and the continuous collision sweep runs for every shape (Bullet's own skips
// compound shapes, which most of our bodies are).
struct SpeedLimitedWorld final : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    PhysicsWorld* owner = nullptr;

protected:
    // Bullet's passes over every object, cut down to the awake ones the owner lists (a resting
    // house costs nothing in them): bounds are refreshed for awake objects only and in the
    // world's order, as Bullet does; kinematic bodies save their pose only while awake.
    void updateAabbs() override {
        if (getForceUpdateAllAabbs()) {
            btCollisionWorld::updateAabbs();
            return;
        }
        owner->GatherAwakeObjects();
        for (const btCollisionObject* o : owner->scratchObjects)
            if (o->isActive()) updateSingleAabb(const_cast<btCollisionObject*>(o));
        // Nothing wakes or sleeps before the pairs are dispatched, so the list serves there
        // too (a busy world's pairs are walked by Bullet).
        auto* dispatcher = static_cast<ManifoldListDispatcher*>(getDispatcher());
        dispatcher->awakeObjects = owner->awakeObjectsScanned ? nullptr : &owner->scratchObjects;
    }

    void saveKinematicState(btScalar timeStep) override { owner->SaveKinematicStates(timeStep); }

    // Bullet settles who sleeps here, at the end of the step; the owner then lists the awake.
    void updateActivationState(btScalar timeStep) override {
        btDiscreteDynamicsWorld::updateActivationState(timeStep);
        const int count = m_nonStaticRigidBodies.size();
        owner->ListAwakeBodies(count > 0 ? &m_nonStaticRigidBodies[0] : nullptr, count);
    }

    // Bullet damps and predicts every dynamic body, asleep or not. A sleeping body has no
    // speed (going to sleep and every velocity setter see to that), so for it both leave the
    // pose as it is: skipping it makes a resting pile cost nothing here. Each body is done on
    // its own, so the owner's list of awake ones serves in any order.
    void predictUnconstraintMotion(btScalar timeStep) override { owner->PredictAwakeBodies(timeStep); }

    void integrateTransforms(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            body->setHitFraction(1.0f);
            if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
            LimitSpeed(*body);
            btTransform predicted;
            body->predictIntegratedTransform(timeStep, predicted);
            const btScalar motion2 = (predicted.getOrigin() - body->getWorldTransform().getOrigin()).length2();
            const btScalar threshold2 = body->getCcdSquareMotionThreshold();
            if (threshold2 > 0.0f && threshold2 < motion2) Sweep(*body, timeStep, predicted);
            body->proceedToTransform(predicted);
        }
    }

private:
    // A sweep that meets a solid within this fraction of the step was already touching it.
    static constexpr btScalar kBlockedFromTheStart = 0.01f;

    // Whether this step's collision pass found contact points between the body and `other`.
    bool Touches(const btRigidBody& body, const btCollisionObject* other) {
        bool touching = false;
        static_cast<const ManifoldListDispatcher*>(getDispatcher())->ForEachManifold(&body, [&](const btPersistentManifold* m) {
            if (m->getNumContacts() > 0 && (m->getBody0() == other || m->getBody1() == other)) touching = true;
        });
        return touching;
    }

    static void LimitSpeed(btRigidBody& body) {
        const PhysicsTag* tag = TagOf(&body);
        if (!tag || !tag->body) return;
        const float limit = tag->body->maxSpeed();
        const btVector3 velocity = body.getLinearVelocity();
        const float speed = velocity.length();
        if (speed > limit) body.setLinearVelocity(velocity * (limit / speed));
    }

    // Shortens the step's move to where the body's ball first meets a solid; the contact is
    // solved in the next step. The ball sits at the middle of the body's shape, not at its
    // origin. It may still reach past a thin or uneven shape, so the sweep can hold a body whose
    // shape hangs just clear of a surface, where no contact forms: held there from the very start
    // of a step with no contact with that solid to stop it, the body loses its speed into the
    // surface, as a contact would take it, and settles instead of hovering while gravity adds
    // speed. Contacts with anything else (a neighbour beside a thing held over the floor) do
    // not stop it: kept, that speed would grow every step and keep the body awake for good.
    void Sweep(btRigidBody& body, btScalar timeStep, btTransform& predicted) {
        btVector3 lo;
        btVector3 hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 middle = (lo + hi) * 0.5f;
        btTransform from = body.getWorldTransform();
        from.setOrigin(from * middle);
        btTransform to = predicted;
        to.setBasis(body.getWorldTransform().getBasis());
        to.setOrigin(to * middle);
        SweepCallback hit(&body, from.getOrigin(), to.getOrigin(), getBroadphase()->getOverlappingPairCache(),
                          getDispatchInfo().m_allowedCcdPenetration);
        hit.m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
        hit.m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
        btSphereShape ball(body.getCcdSweptSphereRadius());
        convexSweepTest(&ball, from, to, hit);
        if (!hit.hasHit() || hit.m_closestHitFraction >= 1.0f) return;
        if (hit.m_closestHitFraction < kBlockedFromTheStart && !Touches(body, hit.m_hitCollisionObject)) {
            const btVector3 normal = hit.m_hitNormalWorld.normalized();
            const btVector3 velocity = body.getLinearVelocity();
            const btScalar into = velocity.dot(normal);
            if (into < 0.0f) body.setLinearVelocity(velocity - normal * into);
        }
        body.setHitFraction(hit.m_closestHitFraction);
        body.predictIntegratedTransform(timeStep * hit.m_closestHitFraction, predicted);
        body.setHitFraction(0.0f);
    }
};

struct BulletState {
    btDefaultCollisionConfiguration config;
    ManifoldListDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SpeedLimitedWorld world{&dispatcher, &broadphase, &solver, &config};
    btEmptyShape empty;
    LayerFilter filter;
    std::vector<RayRecord> rayHits;
};

void RayCollector::Test(const PhysicsTag& tag, int part, const btTransform& pose, const btCollisionShape& shape) {
    Collider* c = PhysicsWorld::ColliderOf(tag, part);
    // A body's parts may sit on other layers than the body; the mask is per collider.
    if (!c || ((mask >> c->gameObject()->layer()) & 1u) == 0) return;
    const btMatrix3x3& basis = pose.getBasis();
    const Vector3 localOrigin = bullet::FromBt(pose.invXform(bullet::ToBt(origin)));
    const Vector3 localDirection = bullet::FromBt(bullet::ToBt(direction) * basis);
    ShapeRayHit hit;
    if (!RaycastShape(shape, localOrigin, localDirection, length, hit)) return;
    const RayRecord record{hit.distance, c, glm::normalize(bullet::FromBt(basis * bullet::ToBt(hit.normal)))};
    if (hits->size() < hits->capacity()) {
        hits->push_back(record);
        return;
    }
    auto farthest = std::max_element(hits->begin(), hits->end(),
                                     [](const RayRecord& x, const RayRecord& y) { return x.distance < y.distance; });
    if (farthest->distance > record.distance) *farthest = record;
}

// --- Set-up ----------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (auto* m = engine.Module<PhysicsWorld>()) return *m;
    return *engine.AddModule<PhysicsWorld>(engine);
}

PhysicsWorld::PhysicsWorld(Engine& owner) : engine(&owner) {
    InstallBulletHooks();
    bullet = std::make_unique<BulletState>();
    for (auto& m : layerMasks) m = ~0u;
    bullet->filter.layerMasks = layerMasks;
    bullet->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&bullet->filter);
    bullet->broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&bullet->dispatcher.pairLists);
    bullet->world.setGravity(bullet::ToBt(worldGravity));
    bullet->world.owner = this;
    // Sleeping and static objects keep their bounds; we refresh the ones we move.
    bullet->world.setForceUpdateAllAabbs(false);
    // Overlaps are pushed apart by moving the bodies, not by speeding them up: Bullet's default
    // does that only for overlaps deeper than 4 cm and leaves the push out of shallower ones in
    // the velocity, so a body without gravity resting in slight contact would drift off for ever.
    btContactSolverInfo& solver = bullet->world.getSolverInfo();
    solver.m_splitImpulse = 1;
    solver.m_splitImpulsePenetrationThreshold = 0.0f;  // every overlap, however shallow
    bullet->rayHits.reserve(kRayHitCapacity);
    colliders.reserve(1024);
    bodies.reserve(512);
    pendingColliders.reserve(1024);
    movedColliders.reserve(1024);
    pollingColliders.reserve(1024);
    wokenTriggers.reserve(256);
    reshapedColliders.reserve(256);
    pendingBodies.reserve(512);
    scratchColliders.reserve(64);
    events.reserve(256);
    ReserveBodyLists(512);
    scratchObjects.reserve(4096);
    scratchManifolds.reserve(8192);
    awakeMarks.assign(8192, 0);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys objects before modules, so normally nothing is left; let go of
    // whatever is, without touching components that may already be gone.
    for (Collider* c : colliders) {
        if (c->object) {
            bullet->world.removeCollisionObject(c->object.get());
            bullet->dispatcher.ForgetObject(c->object.get());
        }
        TransformListener* listener = c;
        if (Transform* t = listener->listenedTransform()) t->RemoveListener(c);
    }
    for (Rigidbody* b : bodies) {
        if (b->inWorld) {
            bullet->world.removeRigidBody(b->body.get());
            bullet->dispatcher.ForgetObject(b->body.get());
        }
        TransformListener* listener = b;
        if (Transform* t = listener->listenedTransform()) t->RemoveListener(b);
    }
}

float PhysicsWorld::fixedDeltaTime() const { return engine->time.fixedDeltaTime; }

std::uint64_t PhysicsWorld::BulletAllocationCount() { return BulletAllocator::HeapBlocks(); }

// --- Registration ------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* c) {
    c->world = this;
    c->ownTransform = c->transform();
    c->ownObject = c->gameObject();
    if (c->serial == 0) c->serial = nextSerial++;
    if (awakeMarks.size() <= c->serial) awakeMarks.resize(std::max<std::size_t>(c->serial + 1, awakeMarks.size() * 2), 0);
    c->registryIndex = static_cast<int>(colliders.size());
    colliders.push_back(c);
    // Room for every collider on the lists of moved ones, made as the registry grows, so
    // that a step in which everything moves allocates nothing.
    if (movedColliders.capacity() < colliders.capacity()) {
        movedColliders.reserve(colliders.capacity());
        pollingColliders.reserve(colliders.capacity());
    }
    c->ownTransform->AddListener(c);
    QueueCollider(c);
}

void PhysicsWorld::ColliderMayHaveMoved(Collider* c) {
    ListOnce(c, c->registryIndex >= 0, c->listedMoved, movedColliders);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    QueuePairEnds(c);  // while c still knows its body
    if (c->pending) {
        std::erase(pendingColliders, c);
        c->pending = false;
    }
    DetachObject(c);
    DetachPart(c);
    // Through the listener: the transform may be gone already while its object is torn down.
    if (Transform* t = static_cast<TransformListener*>(c)->listenedTransform()) t->RemoveListener(c);
    if (c->listedMoved) {
        std::erase(movedColliders, c);
        std::erase(pollingColliders, c);
        c->listedMoved = false;
    }
    const auto index = static_cast<std::size_t>(c->registryIndex);
    colliders[index] = colliders.back();
    colliders[index]->registryIndex = static_cast<int>(index);
    colliders.pop_back();
    c->registryIndex = -1;
    c->world = nullptr;
    DispatchEvents();
}

void PhysicsWorld::ColliderChanged(Collider* c, bool triggerChanged) {
    QueueCollider(c);
    if (!triggerChanged) return;
    QueuePairEnds(c);
    DispatchEvents();
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    b->world = this;
    b->ownTransform = b->transform();
    b->ownObject = b->gameObject();
    if (!b->body) {
        btRigidBody::btRigidBodyConstructionInfo info(b->bodyMass, nullptr, &bullet->empty, btVector3(1, 1, 1));
        b->body = std::make_unique<btRigidBody>(info);
        b->body->setUserPointer(&b->tag);
        b->body->setUserIndex3(-1);  // no pairs yet (see PairLists)
    }
    b->tag.body = b;
    b->body->setUserIndex2(-1);  // no manifolds yet (see ManifoldListDispatcher)
    b->registryIndex = static_cast<int>(bodies.size());
    bodies.push_back(b);
    // Room for every body on each short list, so that a step in which all wake allocates nothing.
    if (awakeBodies.capacity() < bodies.capacity()) ReserveBodyLists(bodies.capacity());
    b->ownTransform->AddListener(b);
    b->mayHaveMoved = true;
    BodyMayHaveMoved(b);
    b->ApplySettings();
    QueueBody(b);
    // Colliders below it that are already in the world now belong to it.
    scratchColliders.clear();
    b->gameObject()->GetComponentsInChildren<Collider>(scratchColliders);
    for (Collider* c : scratchColliders)
        if (c->world == this) QueueCollider(c);
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    RemoveBodyFromWorld(b);
    Unlist(b);
    if (Transform* t = static_cast<TransformListener*>(b)->listenedTransform()) t->RemoveListener(b);
    if (b->pending) {
        std::erase(pendingBodies, b);
        b->pending = false;
    }
    const auto index = static_cast<std::size_t>(b->registryIndex);
    bodies[index] = bodies.back();
    bodies[index]->registryIndex = static_cast<int>(index);
    bodies.pop_back();
    b->registryIndex = -1;
    // Its colliders become static, or join a body further up.
    for (Collider* c : colliders) {
        if (c->attached != b) continue;
        c->attached = nullptr;
        c->tag.body = nullptr;
        QueueCollider(c);
    }
    b->parts.clear();
    b->triggers.clear();
    b->world = nullptr;
}

void PhysicsWorld::BodyModeChanged(Rigidbody* b) {
    RemoveBodyFromWorld(b);
    b->ApplySettings();
    if (!b->kinematic) {
        // Leaving kinematic control starts from rest, wherever the transform left it.
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
    }
    QueueBody(b);
}

void PhysicsWorld::NoteAwake(Rigidbody* b) { ListOnce(b, b->registryIndex >= 0, b->listedAwake, awakeBodies); }

void PhysicsWorld::BodyMayHaveMoved(Rigidbody* b) { ListOnce(b, b->registryIndex >= 0, b->listedMoved, movedBodies); }

void PhysicsWorld::Unlist(Rigidbody* b) {
    if (b->listedAwake) std::erase(awakeBodies, b);
    if (b->listedDozed) std::erase(dozedBodies, b);
    if (b->listedMoved) std::erase(movedBodies, b);
    if (b->listedTriggers) std::erase(triggerBodies, b);
    b->listedAwake = b->listedDozed = b->listedMoved = b->listedTriggers = false;
}

void PhysicsWorld::ReserveBodyLists(std::size_t capacity) {
    for (auto* list : {&awakeBodies, &dozedBodies, &movedBodies, &triggerBodies, &scratchBodies, &listingBodies})
        list->reserve(capacity);
}

void PhysicsWorld::ListAwakeBodies(btRigidBody* const* all, int count) {
    listingBodies.swap(awakeBodies);
    awakeBodies.clear();
    for (Rigidbody* b : listingBodies) b->listedAwake = false;
    for (int i = 0; i < count; ++i) {
        if (!all[i]->isActive()) continue;
        const PhysicsTag* tag = TagOf(all[i]);
        Rigidbody* b = tag ? tag->body : nullptr;
        if (!b || b->listedAwake || b->registryIndex < 0) continue;
        b->listedAwake = true;
        awakeBodies.push_back(b);
    }
    // Those that fell asleep have their last pose written and their resting speed read once.
    for (Rigidbody* b : listingBodies) {
        if (b->listedAwake || b->listedDozed) continue;
        b->listedDozed = true;
        dozedBodies.push_back(b);
    }
    listingBodies.clear();
}

void PhysicsWorld::PredictAwakeBodies(float dt) {
    for (Rigidbody* b : awakeBodies) {
        btRigidBody& body = *b->body;
        if (!b->inWorld || !body.isActive() || body.isStaticOrKinematicObject()) continue;
        body.applyDamping(dt);
        body.predictIntegratedTransform(dt, body.getInterpolationWorldTransform());
    }
}

void PhysicsWorld::SaveKinematicStates(float dt) {
    for (Rigidbody* b : awakeBodies) {
        btRigidBody& body = *b->body;
        if (b->inWorld && body.isKinematicObject() && body.getActivationState() != ISLAND_SLEEPING)
            body.saveKinematicState(dt);
    }
}

void PhysicsWorld::GatherBodies(std::initializer_list<const std::vector<Rigidbody*>*> lists, bool ordered) {
    ++visitStamp;
    scratchBodies.clear();
    for (const std::vector<Rigidbody*>* list : lists) {
        for (Rigidbody* b : *list) {
            if (b->visit == visitStamp) continue;
            b->visit = visitStamp;
            scratchBodies.push_back(b);
        }
    }
    if (!ordered) return;
    if (!Busy(scratchBodies.size(), bodies.size())) {
        std::sort(scratchBodies.begin(), scratchBodies.end(),
                  [](const Rigidbody* x, const Rigidbody* y) { return x->registryIndex < y->registryIndex; });
        return;
    }
    // Many are taken: picking them out of the registry is cheaper than sorting them.
    scratchBodies.clear();
    for (Rigidbody* b : bodies)
        if (b->visit == visitStamp) scratchBodies.push_back(b);
}

void PhysicsWorld::GatherAwakeObjects() {
    scratchObjects.clear();
    const btCollisionObjectArray& all = bullet->world.getCollisionObjectArray();
    const std::size_t listed = awakeBodies.size() + triggerBodies.size() + wokenTriggers.size();
    awakeObjectsScanned = Busy(listed, static_cast<std::size_t>(all.size()));
    if (awakeObjectsScanned) {
        // Much of the world is awake: a pass over it is cheaper than sorting the lists.
        for (int i = 0; i < all.size(); ++i)
            if (all[i]->isActive()) scratchObjects.push_back(all[i]);
        return;
    }
    for (Rigidbody* b : awakeBodies)
        if (b->inWorld) scratchObjects.push_back(b->body.get());
    for (Rigidbody* b : triggerBodies)
        for (Collider* c : b->triggers)
            if (c->object) scratchObjects.push_back(c->object.get());
    for (Collider* c : wokenTriggers)
        if (c->object) scratchObjects.push_back(c->object.get());
    std::sort(scratchObjects.begin(), scratchObjects.end(), [](const btCollisionObject* x, const btCollisionObject* y) {
        return x->getWorldArrayIndex() < y->getWorldArrayIndex();
    });
    scratchObjects.erase(std::unique(scratchObjects.begin(), scratchObjects.end()), scratchObjects.end());
#ifndef NDEBUG
    CheckAwakeObjectsListed();
#endif
}

void PhysicsWorld::CheckAwakeObjectsListed() const {
    const btCollisionObjectArray& objects = bullet->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (!objects[i]->isActive()) continue;
        const bool listed = std::binary_search(
            scratchObjects.begin(), scratchObjects.end(), objects[i],
            [](const btCollisionObject* x, const btCollisionObject* y) { return x->getWorldArrayIndex() < y->getWorldArrayIndex(); });
        if (listed) continue;
        std::fprintf(stderr, "PhysicsWorld: awake object %d of %d is on no list\n", i, objects.size());
        std::abort();
    }
}

void PhysicsWorld::QueueCollider(Collider* c) { ListOnce(c, c->registryIndex >= 0, c->pending, pendingColliders); }

void PhysicsWorld::QueueBody(Rigidbody* b) { ListOnce(b, b->registryIndex >= 0, b->pending, pendingBodies); }

// --- Building Bullet objects -----------------------------------------------------------------

void PhysicsWorld::ProcessPending() {
    for (std::size_t i = 0; i < pendingColliders.size(); ++i) {
        Collider* c = pendingColliders[i];
        c->pending = false;
        Attach(c);
    }
    pendingColliders.clear();
    for (std::size_t i = 0; i < pendingBodies.size(); ++i) {
        Rigidbody* b = pendingBodies[i];
        b->pending = false;
        RebuildBody(b);
    }
    pendingBodies.clear();
}

Rigidbody* PhysicsWorld::FindBody(const Collider* c) const {
    for (const GameObject* go = c->gameObject(); go; go = go->ParentObject()) {
        for (const auto& component : go->Components()) {
            auto* b = dynamic_cast<Rigidbody*>(component.get());
            if (b && b->world == this) return b;
        }
    }
    return nullptr;
}

void PhysicsWorld::Attach(Collider* c) {
    Rigidbody* b = FindBody(c);
    c->seenHierarchy = Transform::hierarchyChangeCount();
    DetachObject(c);
    DetachPart(c);
    MarkPairsForRecheck(c);
    c->attached = b;
    if (b && !c->trigger) {
        b->parts.push_back(c);
        QueueBody(b);
    } else {
        BuildStandalone(c);
    }
}

void PhysicsWorld::DetachObject(Collider* c) {
    if (!c->object) return;
    if (c->attached) std::erase(c->attached->triggers, c);
    if (c->wokenAlone) {
        std::erase(wokenTriggers, c);
        c->wokenAlone = false;
        c->movedAlone = false;
    }
    if (c->reshaped) {
        std::erase(reshapedColliders, c);
        c->reshaped = false;
    }
    bullet->world.removeCollisionObject(c->object.get());
    bullet->dispatcher.ForgetObject(c->object.get());
    // Whatever rested on a solid falls; nothing rests on a trigger (its flag as built: the
    // collider's own may have changed already).
    if (c->object->hasContactResponse()) WakeBodiesNear(*c->object);
    // Kept for the next build: colliders switched off and on while playing allocate nothing.
    c->spareObject = std::move(c->object);
}

void PhysicsWorld::DetachPart(Collider* c) {
    Rigidbody* b = c->attached;
    c->attached = nullptr;
    if (!b) return;
    auto it = std::find(b->parts.begin(), b->parts.end(), c);
    if (it == b->parts.end()) return;
    b->parts.erase(it);
    RemoveBodyFromWorld(b);  // its compound still points at the part's shape
    QueueBody(b);
}

namespace {
btTransform ShapePose(const Collider& c) {
    const Transform& t = *c.transform();
    return bullet::ToBt(t.TransformPoint(c.center()), t.rotation());
}
}  // namespace

void PhysicsWorld::BuildStandalone(Collider* c) {
    Transform* t = c->transform();
    const Vector3 scale = WorldScale(*t);
    if (c->shapeDirty || !c->shape || !Near(scale, c->builtScale)) {
        c->shape = c->BuildShape(scale);
        c->builtScale = scale;
        c->shapeDirty = false;
    }
    const int layer = c->gameObject()->layer();
    c->tag = PhysicsTag{.collider = c,
                        .body = c->attached,
                        .material = &c->surface,
                        .layer = layer,
                        .layerBits = 1u << layer,
                        .isTrigger = c->trigger,
                        .triggersOnly = c->trigger && c->triggersOnly};
    std::unique_ptr<btCollisionObject> object = std::move(c->spareObject);
    if (object) {
        // A fresh object in the same memory: nothing of its last time in the world stays.
        object->~btCollisionObject();
        new (object.get()) btCollisionObject();
    } else {
        object = std::make_unique<btCollisionObject>();
    }
    object->setUserIndex2(-1);  // no manifolds yet (see ManifoldListDispatcher)
    object->setUserIndex3(-1);  // no pairs yet (see PairLists)
    object->setCollisionShape(c->shape.get());
    object->setUserPointer(&c->tag);
    object->setFriction(c->surface.dynamicFriction);
    object->setRestitution(c->surface.bounciness);
    object->setWorldTransform(ShapePose(*c));
    int flags = c->trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (Rigidbody* b = c->attached) {
        // A trigger riding on a body: moved with it, and asleep whenever it is (see
        // FollowBodyActivation).
        object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        object->forceActivationState(ACTIVE_TAG);
        b->triggers.push_back(c);
    } else {
        object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        object->forceActivationState(ISLAND_SLEEPING);
    }
    bullet->world.addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c->object = std::move(object);
    c->seenChange = t->changeCount();
    c->seenLayer = layer;
    // Sleeping bodies a new solid overlaps must notice it; a new trigger finds its overlaps by
    // itself in the next step.
    if (c->trigger)
        WakeTriggerForAStep(c);
    else
        WakeBodiesNear(*c->object);
}

void PhysicsWorld::Reshape(Collider* c, const Vector3& scale) {
    std::unique_ptr<btCollisionShape> shape = c->BuildShape(scale);
    btCollisionObject& object = *c->object;
    const btCollisionShape* old = c->shape.get();
    const bool sameKind = old && old->isConvex() && shape->isConvex() && old->getShapeType() == shape->getShapeType();
    object.setCollisionShape(shape.get());
    if (!sameKind) {
        // Its pairs start over: their algorithms were chosen for the old kind of shape.
        if (object.getBroadphaseHandle())
            bullet->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &bullet->dispatcher);
    } else if (!c->reshaped) {
        // Algorithms between convex shapes read them afresh each test, but the contact points
        // they keep were found on the old one and would stay as long as the pose holds still
        // (a shrinking trigger would never let go): ForgetReshapedContacts drops them.
        c->reshaped = true;
        reshapedColliders.push_back(c);
    }
    c->shape = std::move(shape);
    c->builtScale = scale;
    c->shapeDirty = false;
}

void PhysicsWorld::RefreshPartPose(Collider* c, const Vector3& bodyPosition, const Quaternion& bodyRotation) {
    Transform* t = c->transform();
    const Vector3 scale = WorldScale(*t);
    if (c->shapeDirty || !c->shape || !Near(scale, c->builtScale)) {
        c->shape = c->BuildShape(scale);
        c->builtScale = scale;
        c->shapeDirty = false;
    }
    const Quaternion inverse = glm::inverse(bodyRotation);
    c->partPosition = inverse * (t->TransformPoint(c->center()) - bodyPosition);
    c->partRotation = glm::normalize(inverse * t->rotation());
    c->seenChange = t->changeCount();
    c->seenLayer = c->gameObject()->layer();
    c->tag = PhysicsTag{};  // parts have no Bullet object of their own
}

void PhysicsWorld::RebuildBody(Rigidbody* b) {
    RemoveBodyFromWorld(b);
    Transform* t = b->transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    const int layer = b->gameObject()->layer();
    std::uint32_t layerBits = 1u << layer;
    float totalVolume = 0.0f;
    Vector3 weighted(0.0f);
    for (Collider* c : b->parts) {
        RefreshPartPose(c, position, rotation);
        const float volume = std::max(c->Volume(c->builtScale), 1e-9f);
        totalVolume += volume;
        weighted += volume * c->partPosition;
        layerBits |= 1u << c->seenLayer;
    }
    b->compound.reset();
    btCollisionShape* shape = &bullet->empty;
    Vector3 center(0.0f);
    btVector3 inertia(0.1f, 0.1f, 0.1f);  // a 1 m ball's, for a body without colliders
    if (b->parts.size() == 1 && Near(b->parts[0]->partRotation, math::kIdentity)) {
        // One part facing the body's way: use its shape directly, centred on it.
        center = b->parts[0]->partPosition;
        shape = b->parts[0]->shape.get();
    } else if (!b->parts.empty()) {
        // Several parts (or a turned one): a compound around their centre of volume. Small
        // compounds skip Bullet's child tree, which would allocate on every query.
        center = weighted / totalVolume;
        b->compound = std::make_unique<btCompoundShape>(b->parts.size() > 16, static_cast<int>(b->parts.size()));
        for (Collider* c : b->parts)
            b->compound->addChildShape(bullet::ToBt(c->partPosition - center, c->partRotation), c->shape.get());
        shape = b->compound.get();
    }
    if (shape != &bullet->empty) shape->calculateLocalInertia(1.0f, inertia);
    b->localInertia = bullet::FromBt(inertia);
    b->centerOffset = center;
    b->body->setCollisionShape(shape);
    const PhysicMaterial* material = b->parts.empty() ? nullptr : &b->parts[0]->surface;
    b->tag = PhysicsTag{.body = b, .material = material, .layer = layer, .layerBits = layerBits, .dynamic = !b->kinematic};
    if (material) {
        b->body->setFriction(material->dynamicFriction);
        b->body->setRestitution(material->bounciness);
    }
    b->ApplySettings();
    const btTransform pose = bullet::ToBt(position + rotation * center, rotation);
    b->body->setWorldTransform(pose);
    b->body->setInterpolationWorldTransform(pose);
    b->seenChange = t->changeCount();
    b->seenLayer = layer;
    b->awakeLastStep = true;
    AddBodyToWorld(b);
}

void PhysicsWorld::AddBodyToWorld(Rigidbody* b) {
    if (b->inWorld || b->registryIndex < 0) return;
    bullet->world.addRigidBody(b->body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b->inWorld = true;
    b->body->activate(true);
    NoteAwake(b);
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody* b) {
    if (!b->inWorld) return;
    bullet->world.removeRigidBody(b->body.get());
    bullet->dispatcher.ForgetObject(b->body.get());
    b->inWorld = false;
}

void PhysicsWorld::MarkPairsForRecheck(const Collider* c) {
    pairs.ForEachInvolving(c, [](ContactPair& p) { p.recheck = true; });
}

void PhysicsWorld::Refilter() {
    refilterAll = false;
    for (Collider* c : colliders) {
        if (!c->object) continue;
        bullet->world.removeCollisionObject(c->object.get());
        bullet->dispatcher.ForgetObject(c->object.get());
        bullet->world.addCollisionObject(c->object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    for (Rigidbody* b : bodies) {
        if (!b->inWorld) continue;
        RemoveBodyFromWorld(b);
        AddBodyToWorld(b);
    }
}

// --- Each step -------------------------------------------------------------------------------

void PhysicsWorld::OnPhysics(float deltaTime) {
    const double step = fixedDeltaTime();
    if (step <= 0.0) return;
    accumulator += deltaTime;
    const int maxSteps = static_cast<int>(std::ceil(engine->time.maximumDeltaTime / step)) + 1;
    int taken = 0;
    // A small tolerance: 1/60 s frames must take exactly one 1/60 s step each.
    while (accumulator >= step - 1e-7 && taken < maxSteps) {
        Step(static_cast<float>(step));
        accumulator -= step;
        ++taken;
    }
    accumulator = std::max(0.0, std::min(accumulator, step));
}

void PhysicsWorld::Prepare() {
    if (refilterAll) Refilter();
    ProcessPending();
    PollColliders();
    PollBodies();
    ProcessPending();
}

void PhysicsWorld::SyncTransforms() { Prepare(); }

void PhysicsWorld::Step(float dt) {
    Prepare();
    ForgetReshapedContacts();
    FollowBodyActivation();
    ++steps;
    bullet->world.stepSimulation(dt, 0, dt);
    WriteBodyPoses();
    CollectContacts();
    DispatchEvents();
}

void PhysicsWorld::PollColliders() {
    // Only colliders whose transform or layer may have changed, in registry order (the order
    // a pass over all of them would take).
    if (movedColliders.empty()) return;
    pollingColliders.swap(movedColliders);
    std::sort(pollingColliders.begin(), pollingColliders.end(),
              [](const Collider* a, const Collider* b) { return a->registryIndex < b->registryIndex; });
    for (std::size_t i = 0; i < pollingColliders.size(); ++i) {
        Collider* c = pollingColliders[i];
        c->listedMoved = false;
        // Parts on the body's own object are looked after with their body. Their poses are
        // brought up to date all the same: a pose left stale would hear nothing of the next
        // move of an ancestor.
        if (c->pending || (!c->object && c->attached && c->ownTransform == c->attached->ownTransform)) {
            c->ownTransform->changeCount();
            continue;
        }
        if (c->ownObject->layer() != c->seenLayer) {
            c->ownTransform->changeCount();
            QueueCollider(c);
            continue;
        }
        const std::uint32_t change = c->ownTransform->changeCount();
        if (change == c->seenChange) continue;
        c->seenChange = change;
        // The body above can only differ after a change to the hierarchy somewhere.
        const std::uint32_t hierarchy = Transform::hierarchyChangeCount();
        const bool bodyMayDiffer = hierarchy != c->seenHierarchy;
        c->seenHierarchy = hierarchy;
        if (bodyMayDiffer && FindBody(c) != c->attached) {
            QueueCollider(c);  // moved in the hierarchy, to or from a body
        } else if (c->object) {
            MoveStandalone(c);
        } else if (c->attached) {
            PartMoved(c);
        }
    }
    pollingColliders.clear();
}

void PhysicsWorld::MoveStandalone(Collider* c) {
    const Vector3 scale = WorldScale(*c->transform());
    const bool scaled = !Near(scale, c->builtScale);
    if (!c->trigger) {
        // A static solid: whatever rests on it or lies where it goes wakes. A new size is a
        // new object, which wakes both.
        if (scaled) {
            QueueCollider(c);
            return;
        }
        btCollisionObject& object = *c->object;
        WakeBodiesNear(object);  // at the old place
        object.setWorldTransform(ShapePose(*c));
        bullet->world.updateSingleAabb(&object);
        WakeBodiesNear(object);  // and at the new one
        return;
    }
    // A trigger moved on its own (a riding one's body steps move it in WriteBodyPoses), say
    // by an animation: it is tested at its new place and size in the next step, and wakes
    // nothing, not even its body.
    if (scaled) Reshape(c, scale);
    c->object->setWorldTransform(ShapePose(*c));
    bullet->world.updateSingleAabb(c->object.get());
    WakeTriggerForAStep(c);
}

void PhysicsWorld::PartMoved(Collider* c) {
    Rigidbody* b = c->attached;
    Transform* t = c->ownTransform;
    const Quaternion inverse = glm::inverse(b->ownTransform->rotation());
    const Vector3 position = inverse * (t->TransformPoint(c->center()) - b->ownTransform->position());
    const Quaternion rotation = inverse * t->rotation();
    if (!Near(position, c->partPosition) || !Near(rotation, c->partRotation) || !Near(WorldScale(*t), c->builtScale))
        QueueBody(b);
}

void PhysicsWorld::PollBodies() {
    // Only a body that moved, may be awake or fell asleep in the last step can have a new pose,
    // layer or speed; a sleeping one keeps the speed read when it fell asleep. In registry order.
    GatherBodies({&movedBodies, &awakeBodies, &dozedBodies}, true);
    for (Rigidbody* b : movedBodies) b->listedMoved = false;
    movedBodies.clear();
    for (Rigidbody* b : dozedBodies) b->listedDozed = false;
    dozedBodies.clear();
    for (Rigidbody* b : scratchBodies) {
        if (b->pending || !b->inWorld) {
            if (b->mayHaveMoved) BodyMayHaveMoved(b);  // looked at once it is built
            continue;
        }
        btRigidBody& body = *b->body;
        // Neither its pose nor its layer can have changed unless its transform said so.
        if (!b->mayHaveMoved) {
            b->preStepVelocity = bullet::FromBt(body.getLinearVelocity());
            continue;
        }
        b->mayHaveMoved = false;
        if (b->ownObject->layer() != b->seenLayer) {
            QueueBody(b);  // rebuilt from its pose of the moment before the step
            continue;
        }
        b->preStepVelocity = bullet::FromBt(body.getLinearVelocity());
        Transform* t = b->ownTransform;
        const std::uint32_t change = t->changeCount();
        if (change == b->seenChange) continue;
        b->seenChange = change;
        const Quaternion rotation = t->rotation();
        const btTransform pose = bullet::ToBt(t->position() + rotation * b->centerOffset, rotation);
        body.setWorldTransform(pose);
        // A kinematic body keeps its previous pose as the start of this step, so Bullet
        // derives its velocity from the move; a dynamic one is teleported.
        if (!b->kinematic) body.setInterpolationWorldTransform(pose);
        body.activate(true);
        NoteAwake(b);
        bullet->world.updateSingleAabb(&body);
        for (Collider* c : b->parts) {
            if (c->ownTransform != t) continue;
            c->seenChange = change;
            PartMoved(c);  // a new scale means a new shape
        }
    }
}

void PhysicsWorld::WriteBodyPoses() {
    // Only awake bodies and those that fell asleep in this step can have moved.
    GatherBodies({&awakeBodies, &dozedBodies}, true);
    for (Rigidbody* b : scratchBodies) {
        if (!b->inWorld || b->kinematic) continue;
        // Also write the step in which a body fell asleep: it still moved in it.
        const bool active = b->body->isActive();
        if (!active && !b->awakeLastStep) continue;
        b->awakeLastStep = active;
        const btTransform& pose = b->body->getWorldTransform();
        const Quaternion rotation = glm::normalize(bullet::FromBt(pose.getRotation()));
        Transform* t = b->ownTransform;
        t->SetPositionAndRotation(bullet::FromBt(pose.getOrigin()) - rotation * b->centerOffset, rotation);
        b->seenChange = t->changeCount();
        for (Collider* c : b->parts) c->seenChange = c->ownTransform->changeCount();
        for (Collider* c : b->triggers) {
            c->object->setWorldTransform(ShapePose(*c));
            bullet->world.updateSingleAabb(c->object.get());
            c->seenChange = c->ownTransform->changeCount();
        }
    }
}

namespace {
void SetAwake(btCollisionObject& object, bool awake) {
    if (object.isActive() != awake) object.forceActivationState(awake ? ACTIVE_TAG : ISLAND_SLEEPING);
}
}  // namespace

void PhysicsWorld::FollowBodyActivation() {
    // Bodies wake and sleep during steps (contacts, Bullet's sleep timer) and between them
    // (velocities, forces, moves); their triggers catch up before each step's contact tests,
    // so a sleeping pile costs nothing and a woken one is tested at once. A trigger that moved
    // on its own since the last step is awake for this one.
    // Only triggers of awake bodies, triggers left awake last time and triggers that moved on
    // their own can need a change; the bodies with a trigger left awake are listed for the
    // next time.
    for (Collider* c : wokenTriggers) {
        Rigidbody* b = c->attached;
        if (!b || b->listedTriggers) continue;
        b->listedTriggers = true;
        triggerBodies.push_back(b);
    }
    GatherBodies({&awakeBodies, &triggerBodies}, false);
    for (Rigidbody* b : triggerBodies) b->listedTriggers = false;
    triggerBodies.clear();
    for (Rigidbody* b : scratchBodies) {
        if (b->triggers.empty()) continue;
        bool anyAwake = !b->inWorld;  // left as they are until it is back (which wakes it)
        if (b->inWorld) {
            const bool awake = b->body->isActive();
            for (Collider* c : b->triggers) {
                const bool want = awake || c->movedAlone;
                SetAwake(*c->object, want);
                anyAwake = anyAwake || want;
            }
        }
        if (anyAwake) {
            b->listedTriggers = true;
            triggerBodies.push_back(b);
        }
    }
#ifndef NDEBUG
    for (Rigidbody* b : bodies) {
        if (!b->inWorld) continue;
        for (Collider* c : b->triggers) {
            if (c->object->isActive() == (b->body->isActive() || c->movedAlone)) continue;
            std::fprintf(stderr, "PhysicsWorld: a riding trigger does not follow its body\n");
            std::abort();
        }
    }
#endif
    for (std::size_t i = 0; i < wokenTriggers.size();) {
        Collider* c = wokenTriggers[i];
        if (c->movedAlone) {
            c->movedAlone = false;
            ++i;
            continue;
        }
        // A step has passed without a move: a static trigger sleeps again, a riding one
        // follows its body from the next step on.
        if (!c->attached) SetAwake(*c->object, false);
        c->wokenAlone = false;
        wokenTriggers[i] = wokenTriggers.back();
        wokenTriggers.pop_back();
    }
}

void PhysicsWorld::ForgetReshapedContacts() {
    // Points appear only during steps, and a reshaped collider's are in its own manifolds.
    for (Collider* c : reshapedColliders) {
        bullet->dispatcher.ForEachManifold(c->object.get(), [](btPersistentManifold* m) {
            if (m->getNumContacts() > 0) m->clearManifold();
        });
        c->reshaped = false;
    }
    reshapedColliders.clear();
}

void PhysicsWorld::WakeTriggerForAStep(Collider* c) {
    c->movedAlone = true;
    c->object->forceActivationState(ACTIVE_TAG);
    if (c->wokenAlone) return;
    c->wokenAlone = true;
    wokenTriggers.push_back(c);
}

int PhysicsWorld::AwakeObjectCount() const {
    const btCollisionObjectArray& objects = bullet->world.getCollisionObjectArray();
    int awake = 0;
    for (int i = 0; i < objects.size(); ++i)
        if (!objects[i]->isStaticObject() && objects[i]->isActive()) ++awake;
    return awake;
}

void PhysicsWorld::WakeBodiesNear(const btCollisionObject& moved) {
    btVector3 lo;
    btVector3 hi;
    moved.getCollisionShape()->getAabb(moved.getWorldTransform(), lo, hi);
    const btVector3 slack(0.05f, 0.05f, 0.05f);
    lo -= slack;
    hi += slack;
    for (Rigidbody* b : bodies) {
        if (!b->inWorld || b->body->isActive()) continue;
        const btBroadphaseProxy* proxy = b->body->getBroadphaseHandle();
        if (proxy && TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) {
            b->body->activate(true);
            NoteAwake(b);
        }
    }
}

// --- Contacts ----------------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const PhysicsTag& tag, int part) {
    if (tag.collider) return tag.collider;
    if (!tag.body || tag.body->parts.empty()) return nullptr;
    const auto& parts = tag.body->parts;
    return part >= 0 && static_cast<std::size_t>(part) < parts.size() ? parts[static_cast<std::size_t>(part)] : parts[0];
}

bool PhysicsWorld::ObjectActive(const Collider* c) {
    if (c->object) return c->object->isActive();
    const Rigidbody* b = c->attached;
    return b && b->inWorld && b->body->isActive();
}

void PhysicsWorld::CollectContacts() {
    ++stamp;
    // Bullet skips pairs of sleeping objects: nothing about them changed. The manifolds with
    // points of the awake objects, taken once each and in the dispatcher's order (the order
    // of the events).
    GatherAwakeObjects();
    std::vector<btPersistentManifold*>& manifolds = scratchManifolds;
    manifolds.clear();
    if (awakeObjectsScanned) {
        // Much of the world is awake: its manifolds are read in one pass.
        for (int i = 0; i < bullet->dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = bullet->dispatcher.getManifoldByIndexInternal(i);
            if (m->getNumContacts() > 0 && (m->getBody0()->isActive() || m->getBody1()->isActive()))
                manifolds.push_back(m);
        }
    } else {
        for (const btCollisionObject* o : scratchObjects) {
            if (!o->isActive()) continue;
            bullet->dispatcher.ForEachManifold(o, [&](btPersistentManifold* m) {
                if (m->getNumContacts() > 0) manifolds.push_back(m);
            });
        }
        std::sort(manifolds.begin(), manifolds.end(), [](const btPersistentManifold* x, const btPersistentManifold* y) {
            return x->m_index1a < y->m_index1a;
        });
        manifolds.erase(std::unique(manifolds.begin(), manifolds.end()), manifolds.end());
    }
#ifndef NDEBUG
    std::size_t expected = 0;
    for (int i = 0; i < bullet->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = bullet->dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() > 0 && (m->getBody0()->isActive() || m->getBody1()->isActive())) ++expected;
    }
    if (expected != manifolds.size()) {
        std::fprintf(stderr, "PhysicsWorld: %zu of %zu awake manifolds listed\n", manifolds.size(), expected);
        std::abort();
    }
#endif
    for (const btPersistentManifold* m : manifolds) {
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        const PhysicsTag* ta = TagOf(oa);
        const PhysicsTag* tb = TagOf(ob);
        if (!ta || !tb) continue;
        const bool trigger = ta->isTrigger || tb->isTrigger;
        const float limit = trigger ? 0.0f : kContactOffset;
        int touching = -1;
        for (int p = 0; p < m->getNumContacts() && touching < 0; ++p)
            if (m->getContactPoint(p).getDistance() <= limit) touching = p;
        if (touching < 0) continue;
        const btManifoldPoint& point = m->getContactPoint(touching);
        Collider* ca = ColliderOf(*ta, point.m_index0);
        Collider* cb = ColliderOf(*tb, point.m_index1);
        if (!ca || !cb || !pairs.Touch(ca, ca->serial, cb, cb->serial, trigger, stamp)) continue;
        if (trigger)
            QueueTriggerEvent(EventKind::TriggerEnter, ca, cb);
        else
            QueueCollisionEvent(ca, cb, *m);
    }
    // Pairs not seen this step have ended, unless both sides slept through it: the colliders of
    // the awake objects are marked, so the pairs are told apart without reading the colliders.
    for (const btCollisionObject* o : scratchObjects) {
        if (!o->isActive()) continue;
        const PhysicsTag* tag = TagOf(o);
        if (!tag) continue;
        if (tag->collider) {
            awakeMarks[tag->collider->serial] = stamp;
        } else if (tag->body) {
            for (const Collider* c : tag->body->parts) awakeMarks[c->serial] = stamp;
        }
    }
    pairs.Sweep(
        [this](const ContactPair& p) {
            if (p.stamp == stamp) return true;
            if (p.recheck) return false;
            const bool awake = awakeMarks[p.key >> 32] == stamp || awakeMarks[p.key & 0xffffffffu] == stamp;
#ifndef NDEBUG
            if (awake != (ObjectActive(p.a) || ObjectActive(p.b))) {
                std::fprintf(stderr, "PhysicsWorld: a contact pair's awake mark is wrong\n");
                std::abort();
            }
#endif
            return !awake;
        },
        [this](const ContactPair& p) {
            if (p.trigger) QueueTriggerEvent(EventKind::TriggerExit, p.a, p.b);
        });
}

void PhysicsWorld::QueueTriggerEvent(EventKind kind, Collider* a, Collider* b) {
    ContactEvent& e = events.emplace_back();
    e.kind = kind;
    e.a = a;
    e.b = b;
    e.bodyA = a->attached;
    e.bodyB = b->attached;
}

void PhysicsWorld::QueueCollisionEvent(Collider* a, Collider* b, const btPersistentManifold& manifold) {
    const btPersistentManifold* m = &manifold;
    ContactEvent& e = events.emplace_back();
    e.kind = EventKind::CollisionEnter;
    e.a = a;
    e.b = b;
    e.bodyA = a->attached;
    e.bodyB = b->attached;
    const Vector3 va = a->attached ? a->attached->preStepVelocity : Vector3(0.0f);
    const Vector3 vb = b->attached ? b->attached->preStepVelocity : Vector3(0.0f);
    e.relativeVelocity = vb - va;
    e.contactCount = std::min(m->getNumContacts(), Collision::kMaxContacts);
    btVector3 impulse(0, 0, 0);
    for (int i = 0; i < m->getNumContacts(); ++i) {
        const btManifoldPoint& p = m->getContactPoint(i);
        impulse += p.m_normalWorldOnB * p.getAppliedImpulse();
        if (i >= e.contactCount) continue;
        e.points[i] = bullet::FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        e.separations[i] = p.getDistance();
    }
    e.normalOnB = bullet::FromBt(m->getContactPoint(0).m_normalWorldOnB);
    e.impulse = bullet::FromBt(impulse);
}

void PhysicsWorld::QueuePairEnds(const Collider* c) {
    pairs.Sweep([c](const ContactPair& p) { return p.a != c && p.b != c; },
                [this](const ContactPair& p) {
                    if (p.trigger) QueueTriggerEvent(EventKind::TriggerExit, p.a, p.b);
                });
}

namespace {
// Calls fn on every enabled component of the collider's object and of its body's object.
template <class Fn>
void ForEachRecipient(Collider& self, Rigidbody* body, Fn&& fn) {
    GameObject* own = self.gameObject();
    GameObject* objects[2] = {own, body && body->gameObject() != own ? body->gameObject() : nullptr};
    for (GameObject* go : objects) {
        if (!go) continue;
        const auto& list = go->Components();
        // By index: a handler may add components.
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* component = list[i].get();
            if (component->isActiveAndEnabled() && !component->IsDestroyPending()) fn(*component);
        }
    }
}
}  // namespace

void PhysicsWorld::DeliverCollision(const ContactEvent& e, bool sideA) {
    Collider* self = sideA ? e.a.Get() : e.b.Get();
    Collider* other = sideA ? e.b.Get() : e.a.Get();
    Rigidbody* selfBody = sideA ? e.bodyA.Get() : e.bodyB.Get();
    Collision collision;
    collision.collider = other;
    collision.rigidbody = sideA ? e.bodyB.Get() : e.bodyA.Get();
    collision.gameObject = other->gameObject();
    collision.transform = other->transform();
    const float sign = sideA ? 1.0f : -1.0f;
    collision.relativeVelocity = sign * e.relativeVelocity;
    collision.impulse = sign * e.impulse;
    collision.contactCount = e.contactCount;
    for (int i = 0; i < e.contactCount; ++i)
        collision.contacts[i] = ContactPoint{e.points[i], sign * e.normalOnB, e.separations[i], self, other};
    ForEachRecipient(*self, selfBody, [&](Component& c) { c.OnCollisionEnter(collision); });
}

void PhysicsWorld::DispatchEvents() {
    if (dispatching) return;  // the running delivery takes the new events too
    dispatching = true;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ContactEvent e = events[i];  // a copy: handlers may queue more and move the list
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        switch (e.kind) {
            case EventKind::TriggerEnter:
                ForEachRecipient(*a, e.bodyA.Get(), [&](Component& c) { c.OnTriggerEnter(*b); });
                ForEachRecipient(*b, e.bodyB.Get(), [&](Component& c) { c.OnTriggerEnter(*a); });
                break;
            case EventKind::TriggerExit:
                ForEachRecipient(*a, e.bodyA.Get(), [&](Component& c) { c.OnTriggerExit(*b); });
                ForEachRecipient(*b, e.bodyB.Get(), [&](Component& c) { c.OnTriggerExit(*a); });
                break;
            case EventKind::CollisionEnter:
                DeliverCollision(e, true);
                DeliverCollision(e, false);
                break;
        }
    }
    events.clear();
    dispatching = false;
}

// --- Queries and settings ----------------------------------------------------------------------

int PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* buffer,
                          int capacity, int layerMask, bool includeTriggers) {
    const float length = glm::length(direction);
    maxDistance = std::min(maxDistance, Physics::kMaxRayDistance);
    if (capacity <= 0 || !buffer || length < 1e-8f || !(maxDistance > 0.0f)) return 0;
    ProcessPending();
    const Vector3 dir = direction / length;
    auto& hits = bullet->rayHits;
    hits.clear();
    RayCollector collector(origin, dir, maxDistance);
    collector.hits = &hits;
    collector.mask = static_cast<std::uint32_t>(layerMask);
    collector.triggers = includeTriggers;
    bullet->broadphase.rayTest(bullet::ToBt(origin), bullet::ToBt(origin + dir * maxDistance), collector);
    std::sort(hits.begin(), hits.end(), [](const RayRecord& x, const RayRecord& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.collider->serial < y.collider->serial;
    });
    const int n = std::min(capacity, static_cast<int>(hits.size()));
    for (int i = 0; i < n; ++i) {
        const RayRecord& r = hits[static_cast<std::size_t>(i)];
        RaycastHit& hit = buffer[i];
        hit.distance = r.distance;
        hit.point = origin + dir * r.distance;
        hit.normal = r.normal;
        hit.collider = r.collider;
        hit.rigidbody = r.collider->attachedRigidbody();
    }
    return n;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    if (ignore) {
        layerMasks[layerA] &= ~bitB;
        layerMasks[layerB] &= ~bitA;
    } else {
        layerMasks[layerA] |= bitB;
        layerMasks[layerB] |= bitA;
    }
    refilterAll = true;  // pairs already found must be filtered again
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return ((layerMasks[layerA] >> layerB) & 1u) == 0;
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    worldGravity = value;
    bullet->world.setGravity(bullet::ToBt(value));
    for (Rigidbody* b : bodies) {
        b->ApplySettings();
        if (b->inWorld) {
            b->body->activate(true);
            NoteAwake(b);
        }
    }
}

}  // namespace platform
