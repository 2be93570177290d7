/*
 * Generates the vertices and triangles of simple solids, flat rectangles and extruded polygons,
 * and hands out one shared, read-only mesh for each distinct parameter set. A public
 * ProceduralMesh call packs its parameters into a key; Cached returns the stored mesh or runs the
 * matching mesh_detail builder and stores what it made. Builders append to a Mesh without caring
 * about winding and then call Finish, which relies on the vertex normals already pointing outward.
 * The cache is the only state kept between calls, and it is guarded by a mutex.
 */
#include "platform/render/ProceduralMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// What a surface callback hands to AddGrid for one (u, v). The normal's direction has to be right,
// as Finish decides the winding from it; its length is evened out there.
struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.push_back(a);
    m.indices.push_back(b);
    m.indices.push_back(c);
}

std::uint32_t AddVertex(Mesh& m, const Vector3& p, const Vector3& n, const Vector2& uv) {
    m.vertices.push_back(Vertex{p, n, uv});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// A (nu x nv)-cell grid over a parametric surface, u and v in 0..1.
template <class Fn>
void AddGrid(Mesh& m, int nu, int nv, Fn&& surface) {
    // Indices count from here, so a grid can be added to a mesh that already holds vertices.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // Both loops include their end, giving one more vertex than cells each way. On a closed
    // surface the last column repeats the first one's positions with u = 1, so the texture does
    // not run back from nearly 1 to 0 across the final cell.
    for (int j = 0; j <= nv; ++j) {
        for (int i = 0; i <= nu; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(nu);
            const float v = static_cast<float>(j) / static_cast<float>(nv);
            const SurfacePoint s = surface(u, v);
            AddVertex(m, s.position, s.normal, Vector2(u, v));
        }
    }
    const auto row = static_cast<std::uint32_t>(nu + 1);
    for (int j = 0; j < nv; ++j) {
        for (int i = 0; i < nu; ++i) {
            // The cell's lowest corner. With nu = 24 a row holds 25 vertices, so cell i = 0, j = 1
            // starts at base + 25 and gives (25, 26, 51) and (25, 51, 50), counted from base.
            const std::uint32_t a = base + static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            AddTriangle(m, a, a + 1, a + row + 1);
            AddTriangle(m, a, a + row + 1, a + row);
        }
    }
}

// A flat disc of `segments` wedges at height y facing `normalY` (+1 or -1).
void AddDisc(Mesh& m, float radius, float y, float normalY, int segments) {
    const Vector3 n(0, normalY, 0);
    // The disc has its own centre and rim vertices instead of sharing those of a side wall,
    // because the flat normal must not blend with the wall's: that keeps the edge hard.
    const std::uint32_t centre = AddVertex(m, Vector3(0, y, 0), n, Vector2(0.5f));
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * math::kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(a), s = std::sin(a);
        AddVertex(m, Vector3(radius * c, y, radius * s), n, Vector2(0.5f + 0.5f * c, 0.5f + 0.5f * s));
    }
    for (int i = 0; i < segments; ++i)
        AddTriangle(m, centre, first + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>(i) + 1);
}

// Drops zero-area triangles (at poles and tips), turns every triangle to face along its vertex
// normals, and fills the bounds. Builders can then emit triangles in any winding.
void Finish(Mesh& m) {
    std::vector<std::uint32_t> kept;
    kept.reserve(m.indices.size());
    // Normals are still as the builder left them in this loop. Dropped triangles lose only their
    // indices; their vertices stay in the mesh, so indices held by other triangles remain valid.
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        const Vector3& pa = m.vertices[a].position;
        const Vector3 face = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
        // The cross product's length is twice the area, so it is measured against the longest edge
        // squared and the test does not depend on scale. A right triangle with legs of 0.001 has a
        // cross length of 1e-6 and a limit of about 2e-12, so it stays; three equal points give 0
        // <= 0 and go.
        const float edge = std::max({glm::length(m.vertices[b].position - pa), glm::length(m.vertices[c].position - pa),
                                     glm::length(m.vertices[c].position - m.vertices[b].position)});
        if (glm::length(face) <= 1e-6f * edge * edge) continue;
        const Vector3 n = m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal;
        if (glm::dot(face, n) < 0.0f) std::swap(b, c);
        kept.insert(kept.end(), {a, b, c});
    }
    m.indices = std::move(kept);
    for (Vertex& v : m.vertices) {
        const float len = glm::length(v.normal);
        // A normal too short to normalise becomes straight up instead of dividing by almost zero.
        v.normal = len > 1e-8f ? v.normal / len : Vector3(0, 1, 0);
    }
    m.RecalculateBounds();
}

// Coordinates along one box axis from -half to +half: a quarter round of `segments` steps
// (spaced by equal angles) at each end, the flat middle in one step.
std::vector<float> BoxAxisSteps(float half, float radius, int segments) {
    if (radius <= 0.0f) return {-half, half};
    std::vector<float> steps;
    // Offsets grow with the tangent because BuildRoundedBox later projects these points onto the
    // round: an offset of radius * tan(angle) at distance radius lands at exactly that angle. Half
    // 1, radius 0.2 and 2 segments give -1, -0.883, -0.8, 0.8, 0.883, 1.
    const float inner = half - radius;
    for (int i = segments; i >= 0; --i) {
        const float angle = 0.25f * math::kPi * static_cast<float>(i) / static_cast<float>(segments);
        steps.push_back(-inner - radius * std::tan(angle));
    }
    // When the rounds meet in the middle, -inner and +inner are the same point, and adding it
    // twice would make a row of empty cells.
    if (inner > 1e-6f) steps.push_back(inner);
    for (int i = 1; i <= segments; ++i) {
        const float angle = 0.25f * math::kPi * static_cast<float>(i) / static_cast<float>(segments);
        steps.push_back(inner + radius * std::tan(angle));
    }
    // The ends are set exactly, free of the tangent's rounding, so that neighbouring faces compute
    // the same points along the edge they share.
    steps.front() = -half;
    steps.back() = half;
    return steps;
}

}  // namespace

namespace mesh_detail {

// Lays a grid on each of the six faces of the sharp box, then pulls every point onto the rounded
// surface. With s segments and a radius above 0 an axis normally has 2s + 1 steps, so the box has
// 12 (2s + 1)^2 triangles: 108 for s = 1.
Mesh BuildRoundedBox(const Vector3& size, float radius, int segments) {
    Mesh m;
    const Vector3 half = glm::abs(size) * 0.5f;
    // A larger radius would make the inner box negative and turn the clamp's bounds round.
    const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(1, segments);
    const Vector3 inner = half - Vector3(r);
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes that span the face, taken in cyclic order: for axis 1 they are 2 and 0.
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        const std::vector<float> us = BoxAxisSteps(half[a], r, segments);
        const std::vector<float> vs = BoxAxisSteps(half[b], r, segments);
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 faceNormal(0.0f);
            faceNormal[axis] = sign;
            const auto base = static_cast<std::uint32_t>(m.vertices.size());
            for (float v : vs) {
                for (float u : us) {
                    Vector3 p(0.0f);
                    p[axis] = sign * half[axis];
                    p[a] = u;
                    p[b] = v;
                    // The nearest point of the inner box, from which the surface lies r away. With
                    // half 1 and r 0.2, p = (1, 0.883, 0) has core (0.8, 0.8, 0), a normal 22.5
                    // degrees off the x axis and ends at about (0.985, 0.877, 0). On the flat
                    // middle only the face's own axis differs, so the point stays put.
                    const Vector3 core = glm::clamp(p, -inner, inner);
                    const Vector3 out = p - core;
                    const Vector3 n = r > 0.0f && glm::length(out) > 1e-7f ? glm::normalize(out) : faceNormal;
                    const Vector3 pos = r > 0.0f ? core + n * r : p;
                    // The tiny addend keeps the division finite for a box with no extent along
                    // this axis.
                    AddVertex(m, pos, n, Vector2((u + half[a]) / (2 * half[a] + 1e-9f), (v + half[b]) / (2 * half[b] + 1e-9f)));
                }
            }
            const auto row = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
                for (std::uint32_t i = 0; i + 1 < row; ++i) {
                    const std::uint32_t c = base + j * row + i;
                    AddTriangle(m, c, c + 1, c + row + 1);
                    AddTriangle(m, c, c + row + 1, c + row);
                }
            }
        }
    }
    Finish(m);
    return m;
}

// The grid's u runs round the Y axis and v from the south pole to the north. Every column has its
// own vertex at each pole, so the cells there have one collapsed triangle, which Finish drops.
Mesh BuildSphere(float radius, int segments, int rings) {
    Mesh m;
    AddGrid(m, std::max(3, segments), std::max(2, rings), [&](float u, float v) {
        const float phi = 2.0f * math::kPi * u, theta = math::kPi * v - 0.5f * math::kPi;
        const Vector3 n(std::cos(theta) * std::cos(phi), std::sin(theta), std::cos(theta) * std::sin(phi));
        return SurfacePoint{n * radius, n};
    });
    Finish(m);
    return m;
}

// The wall is one grid cell high with purely horizontal normals; the caps come from AddDisc with
// vertices of their own.
Mesh BuildCylinder(float radius, float height, int segments) {
    Mesh m;
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    AddGrid(m, segments, 1, [&](float u, float v) {
        const float phi = 2.0f * math::kPi * u;
        const Vector3 n(std::cos(phi), 0.0f, std::sin(phi));
        return SurfacePoint{Vector3(n.x * radius, -h + v * height, n.z * radius), n};
    });
    AddDisc(m, radius, -h, -1.0f, segments);
    AddDisc(m, radius, h, 1.0f, segments);
    Finish(m);
    return m;
}

Mesh BuildCapsule(float radius, float height, int segments, int rings) {
    Mesh m;
    rings = std::max(2, rings);
    // Half the length of the straight part. A height below twice the radius gives 0, and the shape
    // becomes a plain sphere of that radius.
    const float straight = std::max(0.0f, height - 2.0f * radius) * 0.5f;
    // The profile runs pole to pole: `rings` steps over the lower half sphere, one step up the
    // straight part, `rings` steps over the upper half sphere.
    const int steps = 2 * rings + 1;
    AddGrid(m, std::max(3, segments), steps, [&](float u, float v) {
        // Recovers the row number from v; rounding is needed because j / steps * steps may fall
        // just short of j.
        const int j = static_cast<int>(std::lround(v * static_cast<float>(steps)));
        const bool upper = j > rings;
        // The equator is used twice, once for each end of the straight part. With rings = 2, rows
        // 0 to 5 give k = 0, 1, 2, 2, 3, 4: rows 2 and 3 are both at theta 0, one shifted down and
        // the other up.
        const int k = upper ? j - 1 : j;  // 0..2*rings over the two half spheres
        const float theta = math::kPi * static_cast<float>(k) / static_cast<float>(2 * rings) - 0.5f * math::kPi;
        const float phi = 2.0f * math::kPi * u;
        const Vector3 n(std::cos(theta) * std::cos(phi), std::sin(theta), std::cos(theta) * std::sin(phi));
        return SurfacePoint{n * radius + Vector3(0, upper ? straight : -straight, 0), n};
    });
    Finish(m);
    return m;
}

Mesh BuildCone(float radius, float height, int segments) {
    Mesh m;
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    // The angle by which the side's normal tilts upward, which makes it perpendicular to the
    // slanting side. Radius 0.5 and height 1 give about 26.6 degrees, so a normal with 0.894
    // outward and 0.447 up.
    const float slope = std::atan2(radius, height);
    AddGrid(m, segments, 1, [&](float u, float v) {
        const float phi = 2.0f * math::kPi * u;
        const Vector3 n(std::cos(slope) * std::cos(phi), std::sin(slope), std::cos(slope) * std::sin(phi));
        // At v = 1 the whole top row lies on the tip, yet each column keeps its own normal, so
        // shading still turns round the cone there. Each wedge is left with one triangle after
        // Finish.
        const float r = radius * (1.0f - v);
        return SurfacePoint{Vector3(r * std::cos(phi), -h + v * height, r * std::sin(phi)), n};
    });
    AddDisc(m, radius, -h, -1.0f, segments);
    Finish(m);
    return m;
}

// alpha goes round the Y axis and beta round the tube; n points from the tube's centre circle to
// the surface, so it serves as both offset and normal.
Mesh BuildTorus(float majorRadius, float minorRadius, int segments, int sides) {
    Mesh m;
    AddGrid(m, std::max(3, segments), std::max(3, sides), [&](float u, float v) {
        const float alpha = 2.0f * math::kPi * u, beta = 2.0f * math::kPi * v;
        const Vector3 n(std::cos(beta) * std::cos(alpha), std::sin(beta), std::cos(beta) * std::sin(alpha));
        const Vector3 centre(majorRadius * std::cos(alpha), 0.0f, majorRadius * std::sin(alpha));
        return SurfacePoint{centre + n * minorRadius, n};
    });
    Finish(m);
    return m;
}

Mesh BuildPlane(float width, float depth) {
    Mesh m;
    AddGrid(m, 1, 1, [&](float u, float v) {
        return SurfacePoint{Vector3((u - 0.5f) * width, 0.0f, (v - 0.5f) * depth), Vector3(0, 1, 0)};
    });
    Finish(m);
    return m;
}

Mesh BuildQuad(float width, float height) {
    Mesh m;
    AddGrid(m, 1, 1, [&](float u, float v) {
        // The normal alone makes the quad face -Z: Finish swaps the grid's triangles to match it.
        return SurfacePoint{Vector3((u - 0.5f) * width, (v - 0.5f) * height, 0.0f), Vector3(0, 0, -1)};
    });
    Finish(m);
    return m;
}

// Cuts off one convex corner at a time until three are left, so n points give n - 2 triangles.
// Fewer than 3 points give none. The search for an ear restarts at the front after each cut, so
// the work can grow with the cube of the point count.
std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<std::uint32_t> out;
    const std::size_t n = polygon.size();
    if (n < 3) return out;
    // Twice the signed area; only its sign is used, positive for a counter-clockwise outline.
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2& p = polygon[i];
        const Vector2& q = polygon[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    std::vector<std::uint32_t> ring(n);
    // The ring holds indices into `polygon`, in counter-clockwise order whichever way the input
    // runs: four clockwise points start as 3, 2, 1, 0. The tests below depend on that order.
    for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<std::uint32_t>(area >= 0.0f ? i : n - 1 - i);
    auto cross = [](const Vector2& a, const Vector2& b, const Vector2& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    auto isEar = [&](std::size_t i) {
        const std::size_t m = ring.size();
        const Vector2& a = polygon[ring[(i + m - 1) % m]];
        const Vector2& b = polygon[ring[i]];
        const Vector2& c = polygon[ring[(i + 1) % m]];
        if (cross(a, b, c) <= 0.0f) return false;  // reflex corner
        for (std::size_t k = 0; k < m; ++k) {
            const Vector2& p = polygon[ring[k]];
            // Compared by address, so only the corner's own three entries are skipped. Another
            // point at the same position still counts, and as the test below includes the border,
            // it blocks the ear.
            if (&p == &a || &p == &b || &p == &c) continue;
            if (cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f) return false;
        }
        return true;
    };
    while (ring.size() > 3) {
        std::size_t ear = ring.size();
        for (std::size_t i = 0; i < ring.size() && ear == ring.size(); ++i)
            if (isEar(i)) ear = i;
        if (ear == ring.size()) ear = 0;  // degenerate input: clip anyway rather than loop forever
        const std::size_t m = ring.size();
        out.insert(out.end(), {ring[(ear + m - 1) % m], ring[ear], ring[(ear + 1) % m]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

// Builds two caps from one triangulation and a separate wall for each edge. An outline of fewer
// than 3 points returns the empty mesh before Finish is reached.
Mesh BuildExtrude(const std::vector<Vector2>& outline, float depth) {
    Mesh m;
    const std::size_t n = outline.size();
    if (n < 3) return m;
    const std::vector<std::uint32_t> caps = Triangulate(outline);
    Vector2 lo = outline[0], hi = outline[0];
    for (const Vector2& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Cap texture coordinates span the outline's bounding box; the lower limit avoids dividing by
    // zero when the outline has no width or height.
    const Vector2 extent = glm::max(hi - lo, Vector2(1e-6f));
    const float h = depth * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        for (const Vector2& p : outline) AddVertex(m, Vector3(p, side * h), Vector3(0, 0, side), (p - lo) / extent);
        // Both caps use the same winding here; Finish turns the triangles of the one whose normal
        // disagrees.
        for (std::size_t t = 0; t < caps.size(); t += 3) AddTriangle(m, base + caps[t], base + caps[t + 1], base + caps[t + 2]);
    }
    // Side walls with hard edges; the outward normal comes from the outline's winding.
    float signedArea = 0.0f, perimeter = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2& p = outline[i];
        const Vector2& q = outline[(i + 1) % n];
        signedArea += p.x * q.y - q.x * p.y;
        perimeter += glm::length(q - p);
    }
    // For a counter-clockwise outline the outside is to the right of each edge: an edge along (1,
    // 0) gets normal (0, -1). A clockwise outline needs the opposite sign.
    const float turn = signedArea >= 0.0f ? 1.0f : -1.0f;
    float run = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2& p = outline[i];
        const Vector2& q = outline[(i + 1) % n];
        const Vector2 d = q - p;
        const float len = glm::length(d);
        // A repeated point, such as a last one equal to the first, makes no wall and would divide
        // by zero below.
        if (len < 1e-7f) continue;
        const Vector3 normal(turn * d.y / len, -turn * d.x / len, 0.0f);
        // u follows the distance walked round the outline, so a texture wraps once without
        // stretching. On a unit square the second wall runs from 0.25 to 0.5.
        const float u0 = run / perimeter, u1 = (run + len) / perimeter;
        run += len;
        const std::uint32_t a = AddVertex(m, Vector3(p, -h), normal, Vector2(u0, 0));
        const std::uint32_t b = AddVertex(m, Vector3(q, -h), normal, Vector2(u1, 0));
        const std::uint32_t c = AddVertex(m, Vector3(q, h), normal, Vector2(u1, 1));
        const std::uint32_t e = AddVertex(m, Vector3(p, h), normal, Vector2(u0, 1));
        AddTriangle(m, a, b, c);
        AddTriangle(m, a, c, e);
    }
    Finish(m);
    return m;
}

}  // namespace mesh_detail

namespace {

// First half of the cache key. It keeps shapes with equal parameter lists apart: a 1 x 1 Plane and
// a 1 x 1 Quad both have {1, 1}.
enum class Shape { RoundedBox, Sphere, Cylinder, Capsule, Cone, Torus, Plane, Quad, Extrude };
using CacheKey = std::pair<Shape, std::vector<float>>;

// `lock` must be held for any access to `meshes`. The map owns a reference to each mesh, so a mesh
// outlives its last user and is found again on the next request.
struct MeshCache {
    std::mutex lock;
    std::map<CacheKey, MeshPtr> meshes;
};

// A local static is built on first use, and the language makes that safe when several threads
// arrive together.
MeshCache& Cache() {
    static MeshCache cache;
    return cache;
}

// Looks the key up and builds on a miss, all under one lock, so two threads asking for the same
// shape cannot build it twice; the price is that other requests wait for a slow build. `build`
// must not call Cached itself, as the mutex is not recursive. If it throws, nothing is stored.
// Floats are compared exactly, so sizes that differ in the last bit are separate entries.
template <class Build>
MeshPtr Cached(Shape shape, std::vector<float> params, Build&& build) {
    MeshCache& cache = Cache();
    std::lock_guard<std::mutex> guard(cache.lock);
    CacheKey key{shape, std::move(params)};
    auto it = cache.meshes.find(key);
    if (it != cache.meshes.end()) return it->second;
    auto mesh = std::make_shared<const Mesh>(build());
    cache.meshes.emplace(std::move(key), mesh);
    return mesh;
}

// The parameter lists are braced floats, where an int variable would be a narrowing conversion
// that does not compile.
float F(int v) { return static_cast<float>(v); }

}  // namespace

int ProceduralMesh::RoundedBoxSegments(const Vector3& size, float radius) {
    constexpr int kMostSegments = 4;
    const float r = std::clamp(radius, 0.0f, 0.5f * std::min({std::abs(size.x), std::abs(size.y), std::abs(size.z)}));
    // Also keeps the division below away from 0 and the acos argument between 0 and 1.
    if (r <= kRoundTolerance) return 1;
    // A step turning by angle a lies at most r (1 - cos(a / 2)) inside the round; each face
    // covers 45 degrees of a quarter round with `segments` steps.
    const float widestStep = 2.0f * std::acos(1.0f - kRoundTolerance / r);
    // A radius of 0.05 allows steps of about 0.49 radians, and 0.785 / 0.49 rounds up to 2. A
    // radius of 0.5 would need 6 and is cut to 4, so beyond some size the tolerance gives way to
    // the triangle limit.
    const int needed = static_cast<int>(std::ceil(0.25f * math::kPi / widestStep));
    return std::clamp(needed, 1, kMostSegments);
}

MeshPtr ProceduralMesh::RoundedBox(const Vector3& size, float radius, int segments) {
    // Resolved before the key is made, so an automatic count and the same count given outright
    // share one mesh.
    if (segments == kAutoSegments) segments = RoundedBoxSegments(size, radius);
    // The lambda may capture by reference because Cached runs it, if at all, before returning.
    return Cached(Shape::RoundedBox, {size.x, size.y, size.z, radius, F(segments)},
                  [&] { return mesh_detail::BuildRoundedBox(size, radius, segments); });
}
MeshPtr ProceduralMesh::Sphere(float radius, int segments, int rings) {
    // Counts go into the key as passed, before the builder raises them: 1 and 3 segments give two
    // entries with equal geometry.
    return Cached(Shape::Sphere, {radius, F(segments), F(rings)}, [&] { return mesh_detail::BuildSphere(radius, segments, rings); });
}
MeshPtr ProceduralMesh::Cylinder(float radius, float height, int segments) {
    return Cached(Shape::Cylinder, {radius, height, F(segments)}, [&] { return mesh_detail::BuildCylinder(radius, height, segments); });
}
MeshPtr ProceduralMesh::Capsule(float radius, float height, int segments, int rings) {
    return Cached(Shape::Capsule, {radius, height, F(segments), F(rings)},
                  [&] { return mesh_detail::BuildCapsule(radius, height, segments, rings); });
}
MeshPtr ProceduralMesh::Cone(float radius, float height, int segments) {
    return Cached(Shape::Cone, {radius, height, F(segments)}, [&] { return mesh_detail::BuildCone(radius, height, segments); });
}
MeshPtr ProceduralMesh::Torus(float majorRadius, float minorRadius, int segments, int sides) {
    return Cached(Shape::Torus, {majorRadius, minorRadius, F(segments), F(sides)},
                  [&] { return mesh_detail::BuildTorus(majorRadius, minorRadius, segments, sides); });
}
MeshPtr ProceduralMesh::Plane(float width, float depth) {
    return Cached(Shape::Plane, {width, depth}, [&] { return mesh_detail::BuildPlane(width, depth); });
}
MeshPtr ProceduralMesh::Quad(float width, float height) {
    return Cached(Shape::Quad, {width, height}, [&] { return mesh_detail::BuildQuad(width, height); });
}
MeshPtr ProceduralMesh::Extrude(const std::vector<Vector2>& outline, float depth) {
    // Depth first, then x and y of each point in order. The list's length tells the point count,
    // so different outlines cannot share a key; the same polygon started at another corner is a
    // new entry.
    std::vector<float> params{depth};
    for (const Vector2& p : outline) params.insert(params.end(), {p.x, p.y});
    return Cached(Shape::Extrude, std::move(params), [&] { return mesh_detail::BuildExtrude(outline, depth); });
}

std::size_t ProceduralMesh::CacheSize() {
    MeshCache& cache = Cache();
    // Another thread may be inserting, so even reading the size needs the lock.
    std::lock_guard<std::mutex> guard(cache.lock);
    return cache.meshes.size();
}

}  // namespace platform
