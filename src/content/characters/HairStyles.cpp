/*
 * Builds haircuts and beards out of stretched balls, cones, capsules and blocks. Each public
 * function only captures the head radius by value and returns a maker, so nothing is built until
 * that maker runs with a group and a colour material. Positions and sizes are multiples of the
 * radius, measured from the neck with the face towards negative z, so a cut fits only a head of
 * the radius it was made for. Most haircuts lay down the shared cap first, and the two larger
 * beards start from the moustache.
 */
#include "content/characters/HairStyles.h"

#include "platform/render/ProceduralMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content::hair {

namespace {

using platform::ProceduralMesh;
using platform::Transform;

// The scale acts on the finished sphere, so a half-extent is radius times scale on that axis:
// radius 0.5r with scale 1.5 reaches 0.75r to each side before the turn by `euler`.
void Ball(Transform* g, const char* name, const MaterialPtr& m, float radius, Vector3 at, Vector3 scale = Vector3(1.0f),
          Vector3 euler = Vector3(0.0f)) {
    Shape(g, name, ProceduralMesh::Sphere(radius, 20, 12), m, at, euler)->transform()->SetLocalScale(scale);
}

// The shell every cut starts from: it covers the crown and the back and leaves the face
// open below the forehead. `lift` raises its front edge, `grow` thickens it.
void Cap(Transform* g, const MaterialPtr& m, float r, float lift = 0.0f, float grow = 1.0f) {
    // With no lift or growth the top is at 1.2r + 1.07r * 0.9 = 2.16r, just clear of the skull's
    // 2r. The shift of 0.12r towards the back keeps the front edge off the face.
    Ball(g, "Cap", m, r * 1.07f * grow, Vector3(0.0f, r * (1.2f + lift), r * 0.12f), Vector3(1.0f, 0.9f, 1.0f));
}

}  // namespace

VariantMaker Crop(float r) {
    return [r](Transform* g, const MaterialPtr& m) { Cap(g, m, r, 0.08f, 0.97f); };
}

VariantMaker SidePart(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Cap(g, m, r, 0.02f);
        // Negative x is the character's right, so the fringe lies off centre on that side.
        Ball(g, "Sweep", m, r * 0.5f, Vector3(-r * 0.3f, r * 1.72f, -r * 0.55f), Vector3(1.5f, 0.55f, 0.8f),
             Vector3(0.0f, 0.0f, 12.0f));
    };
}

VariantMaker Spiky(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Cap(g, m, r, 0.05f);
        // Each pair is across and depth in head radii; a negative depth is towards the face.
        const float spots[][2] = {{-0.45f, -0.2f}, {0.0f, -0.35f}, {0.45f, -0.2f}, {-0.25f, 0.25f}, {0.25f, 0.25f}};
        int n = 0;
        for (const auto& s : spots) {
            // The lean grows with the distance from the middle: 0.45 gives 20.25 degrees, the
            // centre spike none, and the sign mirrors the two sides.
            const float tilt = s[0] * 45.0f;
            Shape(g, ("Spike" + std::to_string(++n)).c_str(), ProceduralMesh::Cone(r * 0.2f, r * 0.5f, 12), m,
                  Vector3(s[0] * r, r * 1.95f, s[1] * r), Vector3(-s[1] * 40.0f, 0.0f, -tilt));
        }
    };
}

VariantMaker Curly(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Cap(g, m, r, 0.05f);
        int n = 0;
        for (int i = 0; i < 9; ++i) {
            // Nine curls run from -90 to 90 degrees in steps of 22.5, an arch from side to side.
            // The first sits at x = -0.92r, y = 1.25r; the fifth, at 0 degrees, at y = 1.87r and
            // 0.3r forward.
            const float a = glm::radians(-90.0f + 22.5f * static_cast<float>(i));
            Ball(g, ("Curl" + std::to_string(++n)).c_str(), m, r * 0.26f,
                 Vector3(std::sin(a) * r * 0.92f, r * (1.25f + std::cos(a) * 0.62f), -std::cos(a) * r * 0.3f));
        }
    };
}

VariantMaker Mohawk(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Cap(g, m, r, 0.12f, 0.96f);
        // The ridge tops out at 1.95r + 0.55r * 0.75 = 2.36r, about 0.12r above this cap; its
        // lower part is buried in the head.
        Ball(g, "Ridge", m, r * 0.55f, Vector3(0.0f, r * 1.95f, r * 0.05f), Vector3(0.35f, 0.75f, 1.7f));
    };
}

VariantMaker Mop(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Cap(g, m, r, 0.0f, 1.04f);
        // The lower edge is near 1.55r - 0.34r = 1.21r, which keeps the fringe above the middle of
        // the face.
        Ball(g, "Fringe", m, r * 0.62f, Vector3(0.0f, r * 1.55f, -r * 0.6f), Vector3(1.35f, 0.55f, 0.7f));
    };
}

VariantMaker Bob(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Cap(g, m, r, 0.0f, 1.04f);
        // Each side piece spans about 0.25r to 1.55r in height, enough to cover the ears.
        for (float side : {-1.0f, 1.0f})
            Ball(g, side < 0 ? "SideRight" : "SideLeft", m, r * 0.42f, Vector3(side * r * 0.86f, r * 0.9f, r * 0.05f),
                 Vector3(0.7f, 1.55f, 1.5f));
        Ball(g, "Back", m, r * 0.9f, Vector3(0.0f, r * 0.95f, r * 0.4f), Vector3(1.15f, 1.0f, 0.8f));
    };
}

VariantMaker Long(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Cap(g, m, r, 0.0f, 1.05f);
        for (float side : {-1.0f, 1.0f})
            Shape(g, side < 0 ? "LockRight" : "LockLeft", ProceduralMesh::Capsule(r * 0.3f, r * 2.0f, 16, 6), m,
                  Vector3(side * r * 0.85f, r * 0.45f, r * 0.15f));
        // The slab reaches from 1.35r down to -0.55r, past the neck origin. Its rounding of 0.33r
        // stays under half of the 0.7r thickness.
        Block(g, "Back", Vector3(r * 1.9f, r * 1.9f, r * 0.7f), m, Vector3(0.0f, r * 0.4f, r * 0.55f), r * 0.33f);
    };
}

VariantMaker Ponytail(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Cap(g, m, r, 0.04f);
        Ball(g, "Band", m, r * 0.2f, Vector3(0.0f, r * 1.55f, r * 1.0f));
        Shape(g, "Tail", ProceduralMesh::Capsule(r * 0.24f, r * 1.3f, 16, 6), m, Vector3(0.0f, r * 1.1f, r * 1.22f),
              Vector3(-20.0f, 0.0f, 0.0f));
    };
}

VariantMaker Bun(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Cap(g, m, r, 0.04f);
        // The bun's lower part sinks into the cap, so no gap shows between them.
        Ball(g, "Bun", m, r * 0.42f, Vector3(0.0f, r * 2.15f, r * 0.2f));
    };
}

VariantMaker Pigtails(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Cap(g, m, r, 0.02f);
        for (float side : {-1.0f, 1.0f})
            Ball(g, side < 0 ? "BunchRight" : "BunchLeft", m, r * 0.36f, Vector3(side * r * 1.15f, r * 1.25f, r * 0.15f),
                 Vector3(0.85f, 1.3f, 0.9f), Vector3(0.0f, 0.0f, side * 25.0f));
    };
}

VariantMaker Tuft(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        // No cap here: the scalp stays bare around the ring.
        Shape(g, "Curl", ProceduralMesh::Torus(r * 0.16f, r * 0.06f, 16, 8), m, Vector3(0.0f, r * 2.05f, -r * 0.05f),
              Vector3(90.0f, 0.0f, 0.0f));
    };
}

VariantMaker Fuzz(float r) {
    return [r](Transform* g, const MaterialPtr& m) { Cap(g, m, r, 0.22f, 0.95f); };
}

VariantMaker Moustache(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        // Each half is 0.21r wide to either side of x = 0.13r, so the two overlap in the middle.
        // At 0.74r they sit between the nose (0.86r) and the mouth (0.56r) of a human face.
        for (float side : {-1.0f, 1.0f})
            Ball(g, side < 0 ? "HalfRight" : "HalfLeft", m, r * 0.14f,
                 Vector3(side * r * 0.13f, r * 0.74f, -r * 0.94f), Vector3(1.5f, 0.7f, 0.7f),
                 Vector3(0.0f, 0.0f, -side * 12.0f));
    };
}

VariantMaker Goatee(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        // The moustache maker runs at once in the same group, so both pieces belong to one
        // variant.
        Moustache(r)(g, m);
        Ball(g, "Chin", m, r * 0.2f, Vector3(0.0f, r * 0.28f, -r * 0.86f), Vector3(1.0f, 1.1f, 0.8f));
    };
}

VariantMaker FullBeard(float r) {
    return [r](Transform* g, const MaterialPtr& m) {
        Moustache(r)(g, m);
        // Round the jaw from ear to ear, below the mouth.
        Ball(g, "Chin", m, r * 0.5f, Vector3(0.0f, r * 0.14f, -r * 0.52f), Vector3(1.6f, 0.72f, 1.0f));
        // The sideburns span about 0.23r to 1.01r, joining the chin piece to the hair at ear
        // level.
        for (float side : {-1.0f, 1.0f})
            Ball(g, side < 0 ? "SideburnRight" : "SideburnLeft", m, r * 0.26f,
                 Vector3(side * r * 0.78f, r * 0.62f, -r * 0.3f), Vector3(0.65f, 1.5f, 1.0f));
    };
}

}  // namespace content::hair
