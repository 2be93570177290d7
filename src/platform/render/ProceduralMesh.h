// ProceduralMesh: the shapes the house is made of, generated from parameters. Each parameter set
// is built once and then shared from a cache, so a hundred identical cups cost one mesh.
// Sizes are in scene units; shapes are centred on the origin. Segment counts are clamped to
// sensible minimums (3 around, 1 along).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/render/Mesh.h"

namespace platform {

using MeshPtr = std::shared_ptr<const Mesh>;

class ProceduralMesh {
public:
    // RoundedBox's segment count chosen from the box: see RoundedBoxSegments.
    static constexpr int kAutoSegments = 0;
    // How far (scene units) a flat step of a rounded edge may lie inside the true round: half a
    // pixel at 1080p for a thing carried close to the camera.
    static constexpr float kRoundTolerance = 0.0015f;
    // A box of full `size` whose edges and corners are rounded with `radius` (0 gives sharp
    // edges, a radius beyond half the thinnest side is cut to it); `segments` steps per face
    // across each round, 2 x segments per quarter round.
    static MeshPtr RoundedBox(const Vector3& size, float radius = 0.0f, int segments = kAutoSegments);
    // The fewest segments (1 to 4) whose steps stay within kRoundTolerance of the round: a table
    // leg or a remote gets 1 or 2 (108 or 300 triangles), a sofa's soft cushions 4 (972).
    static int RoundedBoxSegments(const Vector3& size, float radius);
    static MeshPtr Box(const Vector3& size) { return RoundedBox(size, 0.0f, 1); }
    static MeshPtr Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Upright along Y, `height` end to end, with flat caps.
    static MeshPtr Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // Upright along Y, `height` end to end including the two half spheres.
    static MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
    // Base at -height/2, tip at +height/2.
    static MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // Lying in the XZ plane around the Y axis.
    static MeshPtr Torus(float majorRadius = 0.5f, float minorRadius = 0.15f, int segments = 32, int sides = 12);
    // A one-sided rectangle in the XZ plane facing +Y (floors).
    static MeshPtr Plane(float width = 1.0f, float depth = 1.0f);
    // A one-sided rectangle in the XY plane facing the viewer (-Z) (pictures, walls, billboards).
    static MeshPtr Quad(float width = 1.0f, float height = 1.0f);
    // A simple polygon in the XY plane (either winding, no self-crossing) extruded along Z by
    // `depth`, centred; caps face -Z and +Z.
    static MeshPtr Extrude(const std::vector<Vector2>& outline, float depth);

    // Number of distinct meshes in the cache (for tests and the debug overlay).
    static std::size_t CacheSize();
};

namespace mesh_detail {
// Builders without the cache, for tests.
Mesh BuildRoundedBox(const Vector3& size, float radius, int segments);
Mesh BuildSphere(float radius, int segments, int rings);
Mesh BuildCylinder(float radius, float height, int segments);
Mesh BuildCapsule(float radius, float height, int segments, int rings);
Mesh BuildCone(float radius, float height, int segments);
Mesh BuildTorus(float majorRadius, float minorRadius, int segments, int sides);
Mesh BuildPlane(float width, float depth);
Mesh BuildQuad(float width, float height);
Mesh BuildExtrude(const std::vector<Vector2>& outline, float depth);
// Triangulates a simple polygon by ear clipping; returns index triples into `polygon`, wound
// counter-clockwise in the XY plane.
std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& polygon);
}  // namespace mesh_detail

}  // namespace platform
