// Ray hits against boxes, spheres and capsules that are turned, scaled, offset from their
// transforms, parented and combined into bodies, checked against a brute-force reference: each
// collider as an exact distance field in world space, marched along the ray.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "PhysicsTestSupport.h"

using namespace platform;
using namespace physics_test;
using testing_support::WorldTest;

namespace {

constexpr int kPoleLayer = 13;

// A collider as the engine defines it: world pose from its transform, sizes times the world
// scale (spheres and capsule radii take the largest axis that applies).
struct ReferenceShape {
    enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
    Collider* collider = nullptr;
    Vector3 center{0.0f};
    Quaternion rotation = math::kIdentity;
    Vector3 half{0.0f};     // box half extents
    float radius = 0.0f;    // sphere and capsule
    Vector3 segment{0.0f};  // capsule: half its inner segment, in world space

    static ReferenceShape Of(Collider* c) {
        ReferenceShape s;
        s.collider = c;
        const Transform& t = *c->transform();
        const Vector3 scale = glm::abs(t.lossyScale());
        s.center = t.TransformPoint(c->center());
        s.rotation = t.rotation();
        if (auto* box = dynamic_cast<BoxCollider*>(c)) {
            s.half = 0.5f * box->size() * scale;
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
            s.kind = Kind::Sphere;
            s.radius = sphere->radius() * std::max(scale.x, std::max(scale.y, scale.z));
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
            s.kind = Kind::Capsule;
            const int axis = capsule->direction();
            s.radius = capsule->radius() * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            Vector3 along(0.0f);
            along[axis] = std::max(0.0f, 0.5f * capsule->height() * scale[axis] - s.radius);
            s.segment = s.rotation * along;
        }
        return s;
    }

    // Exact signed distance from p to the surface.
    float Distance(const Vector3& p) const {
        switch (kind) {
            case Kind::Box: {
                const Vector3 q = glm::abs(glm::inverse(rotation) * (p - center)) - half;
                const float inside = std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
                return glm::length(glm::max(q, Vector3(0.0f))) + inside;
            }
            case Kind::Sphere: return glm::length(p - center) - radius;
            case Kind::Capsule: {
                const Vector3 a = center - segment;
                const Vector3 ab = 2.0f * segment;
                const float len2 = glm::dot(ab, ab);
                const float k = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
                return glm::length(p - (a + k * ab)) - radius;
            }
        }
        return 0.0f;
    }

    Vector3 Gradient(const Vector3& p) const {
        const float e = 1e-3f;
        const Vector3 g(Distance(p + Vector3(e, 0, 0)) - Distance(p - Vector3(e, 0, 0)),
                        Distance(p + Vector3(0, e, 0)) - Distance(p - Vector3(0, e, 0)),
                        Distance(p + Vector3(0, 0, e)) - Distance(p - Vector3(0, 0, e)));
        return glm::normalize(g);
    }
};

struct ReferenceHit {
    Collider* collider;
    float distance;
};

// Sphere tracing: steps of the distance to the surface never pass through it. A ray that only
// grazes a shape, passes within a hair of it, or meets it right at its end cannot be told apart
// from a miss reliably: `ambiguous` says so and the ray is left out. (A ray that does hit comes
// ever closer to the surface before it arrives; only a miss is judged by its closest approach.)
bool Trace(const ReferenceShape& s, const Vector3& origin, const Vector3& dir, float length, float& t,
           bool& ambiguous) {
    t = 0.0f;
    float closest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 4000; ++i) {
        const float d = s.Distance(origin + t * dir);
        if (d < 1e-5f) {
            const float facing = std::abs(glm::dot(s.Gradient(origin + (t - 2e-3f) * dir), dir));
            if (facing < 0.05f || std::abs(t - length) < 2e-3f) ambiguous = true;
            return t <= length;
        }
        closest = std::min(closest, d);
        t += d;
        if (t > length + 0.01f) {
            if (closest < 2e-3f) ambiguous = true;
            return false;
        }
    }
    ambiguous = true;
    return false;
}

struct Lcg {
    std::uint32_t state = 2024u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
    Vector3 In(const Vector3& lo, const Vector3& hi) { return Vector3(Range(lo.x, hi.x), Range(lo.y, hi.y), Range(lo.z, hi.z)); }
};

class RayShapeTest : public WorldTest {
protected:
    void SetUp() override {
        // A shelf board: turned, squashed and offset, on a turned, uniformly scaled parent.
        GameObject* shelf = world.Create("Shelf");
        shelf->transform()->SetPosition(Vector3(1, 0.5f, 2));
        shelf->transform()->SetEulerAngles(Vector3(0, 40, 0));
        shelf->transform()->SetLocalScale(Vector3(1.3f));
        GameObject* board = world.Create("Board", shelf->transform());
        board->transform()->SetLocalPosition(Vector3(0.2f, 0.1f, -0.3f));
        board->transform()->SetLocalEulerAngles(Vector3(20, 35, 10));
        board->transform()->SetLocalScale(Vector3(1.5f, 2.0f, 0.7f));
        auto* box = board->AddComponent<BoxCollider>();
        box->SetSize(Vector3(2, 0.3f, 1));
        box->SetCenter(Vector3(0.3f, 0.1f, -0.2f));

        GameObject* ball = world.Create("Ball");
        ball->transform()->SetPosition(Vector3(-2, 1, 0));
        ball->transform()->SetEulerAngles(Vector3(0, 0, 50));
        ball->transform()->SetLocalScale(Vector3(1, 1.6f, 1.2f));
        auto* sphere = ball->AddComponent<SphereCollider>();
        sphere->SetRadius(0.4f);
        sphere->SetCenter(Vector3(0.2f, 0, 0));

        GameObject* pole = world.Create("Pole");
        pole->SetLayer(kPoleLayer);
        pole->transform()->SetPosition(Vector3(2, -1.5f, -1));
        pole->transform()->SetEulerAngles(Vector3(0, 0, 30));
        pole->transform()->SetLocalScale(Vector3(1.2f, 1, 1.5f));
        auto* capsule = pole->AddComponent<CapsuleCollider>();
        capsule->SetDirection(0);
        capsule->SetRadius(0.2f);
        capsule->SetHeight(1.5f);

        GameObject* zone = world.Create("Zone");
        zone->transform()->SetPosition(Vector3(-1.5f, -1.2f, 1.5f));
        auto* tube = zone->AddComponent<CapsuleCollider>();
        tube->SetDirection(2);
        tube->SetRadius(0.5f);
        tube->SetHeight(2.5f);
        tube->SetIsTrigger(true);

        // A kinematic cart of three parts: a bell on its own object, a wheel and a top below.
        GameObject* cart = world.Create("Cart");
        cart->transform()->SetPosition(Vector3(0, 2.5f, -2));
        cart->transform()->SetEulerAngles(Vector3(0, 25, 0));
        cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* bell = cart->AddComponent<SphereCollider>();
        bell->SetRadius(0.3f);
        bell->SetCenter(Vector3(-0.5f, 0.5f, 0));
        GameObject* wheel = world.Create("Wheel", cart->transform());
        wheel->transform()->SetLocalPosition(Vector3(0.6f, -0.3f, 0));
        wheel->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
        auto* axle = wheel->AddComponent<CapsuleCollider>();
        axle->SetRadius(0.15f);
        axle->SetHeight(1.2f);
        MakeBox(world, "Top", Vector3(0, 2.7f, -2), Vector3(1.6f, 0.2f, 1), cart->transform())
            ->transform()
            ->SetLocalScale(Vector3(1, 1, 1.2f));

        // A dynamic crate, already moved by a step when the rays are cast.
        Rigidbody* crate = MakeBodyBox(world, "Crate", Vector3(-0.5f, -0.5f, -0.5f), Vector3(0.8f, 0.5f, 0.6f));
        crate->transform()->SetEulerAngles(Vector3(15, 60, 0));
        crate->SetAngularVelocity(Vector3(0.5f, 1, 0));

        world.Step();
        std::vector<Collider*> all;
        world.engine().FindObjectsOfType(all);
        for (Collider* c : all) shapes.push_back(ReferenceShape::Of(c));
    }

    std::vector<ReferenceShape> shapes;
};

}  // namespace

TEST_F(RayShapeTest, HitsMatchABruteForceReferenceForTurnedScaledAndOffsetShapes) {
    Lcg rng;
    RaycastHit hits[16];
    int checked = 0;
    int hitsChecked = 0;
    int severalHits = 0;
    for (int ray = 0; ray < 600; ++ray) {
        // Aimed close to each shape in turn, so that most rays meet something and many pass
        // through several; some end before their aim, some go on far behind it.
        const ReferenceShape& aim = shapes[static_cast<std::size_t>(ray) % shapes.size()];
        const Vector3 origin = rng.In(Vector3(-7, -5, -7), Vector3(7, 6, 7));
        const Vector3 target = aim.center + rng.In(Vector3(-0.8f), Vector3(0.8f));
        const float length = std::max(0.5f, glm::length(target - origin) + rng.Range(-2, 8));
        const int mask = ray % 3 == 1 ? ~(1 << kPoleLayer) : Physics::kAllLayers;
        const bool triggers = ray % 4 != 2;
        const Vector3 dir = glm::normalize(target - origin);

        std::vector<ReferenceHit> expected;
        bool ambiguous = false;
        for (const ReferenceShape& s : shapes) {
            if (s.Distance(origin) < 0.05f) ambiguous = true;  // starts inside or on a shape
            const bool layerOk = ((mask >> s.collider->gameObject()->layer()) & 1) != 0;
            if (!layerOk || (!triggers && s.collider->isTrigger())) continue;
            float t = 0.0f;
            if (Trace(s, origin, dir, length, t, ambiguous)) expected.push_back({s.collider, t});
        }
        std::sort(expected.begin(), expected.end(),
                  [](const ReferenceHit& a, const ReferenceHit& b) { return a.distance < b.distance; });
        for (std::size_t i = 1; i < expected.size(); ++i)
            if (expected[i].distance - expected[i - 1].distance < 2e-3f) ambiguous = true;
        if (ambiguous) continue;
        ++checked;
        if (expected.size() > 1) ++severalHits;

        // A direction that is not unit length must give the same answer.
        const int n = Physics::Raycast(origin, (target - origin) * 0.37f, length, hits, 16, mask, triggers);
        ASSERT_EQ(n, static_cast<int>(expected.size())) << "ray " << ray;
        for (int i = 0; i < n; ++i) {
            const ReferenceHit& e = expected[static_cast<std::size_t>(i)];
            const RaycastHit& h = hits[i];
            ASSERT_EQ(h.collider, e.collider) << "ray " << ray << " hit " << i;
            EXPECT_NEAR(h.distance, e.distance, 2e-3f) << "ray " << ray << " " << h.collider->gameObject()->name;
            EXPECT_LT(glm::length(h.point - (origin + dir * e.distance)), 3e-3f) << "ray " << ray;
            EXPECT_NEAR(glm::length(h.normal), 1.0f, 1e-4f);
            // A true surface normal there (at an edge or corner of a box, any of its faces'):
            // stepping out along it leaves the shape at right angles.
            const ReferenceShape* s = nullptr;
            for (const ReferenceShape& candidate : shapes)
                if (candidate.collider == e.collider) s = &candidate;
            const float out = s->Distance(h.point + 0.01f * h.normal) - s->Distance(h.point);
            EXPECT_GT(out, 0.009f) << "ray " << ray << " " << h.collider->gameObject()->name;
            EXPECT_EQ(h.rigidbody, e.collider->attachedRigidbody());
            ++hitsChecked;
        }
    }
    // Most rays are clear cases, and a good share of them hit several shapes.
    EXPECT_GT(checked, 450) << shapes.size();
    EXPECT_GT(hitsChecked, 300);
    EXPECT_GT(severalHits, 30);
}
