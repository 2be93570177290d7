// The generated shapes: unit normals that point outwards, closed surfaces, the right size,
// and one shared mesh per parameter set.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/render/ProceduralMesh.h"

using namespace platform;
using namespace platform::mesh_detail;

namespace {

// Enclosed volume by the divergence theorem; positive when faces wind outwards.
double SignedVolume(const Mesh& m) {
    double v = 0.0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vector3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                      c = m.vertices[m.indices[t + 2]].position;
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return v;
}

// A surface is closed when, with coincident vertices welded, every edge is used exactly once in
// each direction (no holes, no flipped neighbours). Returns the number of bad edges.
int OpenEdges(const Mesh& m) {
    std::map<std::tuple<long, long, long>, int> weld;
    std::vector<int> welded(m.vertices.size());
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        const Vector3 p = m.vertices[i].position * 1e4f;
        const auto key = std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
        welded[i] = weld.emplace(key, static_cast<int>(weld.size())).first->second;
    }
    std::map<std::pair<int, int>, int> edges;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const int a = welded[m.indices[t + k]], b = welded[m.indices[t + (k + 1) % 3]];
            if (a != b) ++edges[{a, b}];
        }
    int bad = 0;
    for (const auto& [edge, count] : edges) {
        auto reverse = edges.find({edge.second, edge.first});
        if (count != 1 || reverse == edges.end() || reverse->second != 1) ++bad;
    }
    return bad;
}

// Every face's winding agrees with its vertex normals, and normals are unit length.
void ExpectNormalsConsistent(const Mesh& m) {
    for (const Vertex& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &c = m.vertices[m.indices[t + 2]];
        const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << t / 3;
    }
}

struct ClosedShape {
    const char* name;
    Mesh mesh;
    double volume;     // expected enclosed volume
    double tolerance;  // relative: faceted curves fall a little short
    Vector3 extent;    // expected full size of the bounds
    bool centred = true;
};

// A box of size (a, b, c) with edges rounded by r: inner box, slabs, quarter cylinders, corners.
double RoundedBoxVolume(double a, double b, double c, double r) {
    const double x = a - 2 * r, y = b - 2 * r, z = c - 2 * r;
    return x * y * z + 2 * r * (x * y + y * z + x * z) + math::kPi * r * r * (x + y + z) + 4.0 / 3 * math::kPi * r * r * r;
}

// How far inside the true rounded box (size, radius) the flat triangles of `m` reach, the
// largest over the middles of their edges, split into the edge rounds (cylinder-like, where
// two coordinates of the middle are beyond the flat core and one within it) and the corners.
struct Sag {
    float edges = 0.0f;
    float corners = 0.0f;
};
Sag DeepestSag(const Mesh& m, const Vector3& size, float radius) {
    const Vector3 half = size * 0.5f;
    const float r = std::min({radius, half.x, half.y, half.z});
    const Vector3 inner = half - Vector3(r);
    Sag sag;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const Vector3 mid = 0.5f * (m.vertices[m.indices[t + k]].position + m.vertices[m.indices[t + (k + 1) % 3]].position);
            const Vector3 q = glm::abs(mid) - inner;
            const int beyond = (q.x > 1e-6f) + (q.y > 1e-6f) + (q.z > 1e-6f);
            if (beyond < 2) continue;  // on a flat face
            const float depth = r - glm::length(glm::max(q, Vector3(0.0f)));
            float& deepest = beyond == 2 ? sag.edges : sag.corners;
            deepest = std::max(deepest, depth);
        }
    return sag;
}

}  // namespace

TEST(ProceduralMeshTest, RoundedBoxesGetTheFewestSegmentsThatKeepTheirRoundsSmooth) {
    const float tolerance = ProceduralMesh::kRoundTolerance;
    constexpr int kMost = 4;
    struct Case {
        const char* what;
        Vector3 size;
        float radius;
        int segments;
    };
    const Case cases[] = {
        {"sharp box", Vector3(1, 2, 3), 0.0f, 1},
        {"round smaller than the tolerance", Vector3(0.5f), 0.001f, 1},
        {"remote", Vector3(0.09f, 0.035f, 0.28f), 0.015f, 1},
        {"table leg", Vector3(0.06f, 0.7f, 0.06f), 0.04f, 2},
        {"radius cut to half the thin side", Vector3(2, 2, 0.06f), 0.3f, 2},
        {"cushion", Vector3(0.8f, 0.3f, 0.8f), 0.12f, 3},
        {"car body", Vector3(3.6f, 0.8f, 1.7f), 0.3f, 4},
        {"big ball-like box: more would help, four is the most", Vector3(2), 0.8f, kMost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = ProceduralMesh::RoundedBoxSegments(c.size, c.radius);
        EXPECT_EQ(n, c.segments);
        const Sag chosen = DeepestSag(BuildRoundedBox(c.size, c.radius, n), c.size, c.radius);
        const bool capped = n == kMost && chosen.edges > tolerance;
        if (!capped) {
            EXPECT_LE(chosen.edges, tolerance);
            // Where a step turns two ways at once it may reach about twice as deep.
            EXPECT_LE(chosen.corners, 2.5f * tolerance);
        }
        if (n > 1) {
            EXPECT_GT(DeepestSag(BuildRoundedBox(c.size, c.radius, n - 1), c.size, c.radius).edges, tolerance)
                << "one fewer is not enough";
        }
    }
    // The shared mesh is built with the chosen count, and small things are cheap.
    const MeshPtr leg = ProceduralMesh::RoundedBox(Vector3(0.06f, 0.7f, 0.06f), 0.04f);
    EXPECT_EQ(leg, ProceduralMesh::RoundedBox(Vector3(0.06f, 0.7f, 0.06f), 0.04f, 2));
    EXPECT_LE(leg->triangleCount() * 3, BuildRoundedBox(Vector3(0.06f, 0.7f, 0.06f), 0.04f, kMost).triangleCount());
}

TEST(ProceduralMeshTest, ClosedShapesAreWatertightFaceOutwardsAndHaveTheirVolume) {
    const float pi = math::kPi;
    const std::vector<Vector2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // concave, area 3
    std::vector<Vector2> clockwise(lShape.rbegin(), lShape.rend());
    const ClosedShape shapes[] = {
        {"box", BuildRoundedBox({2, 1, 0.5f}, 0.0f, 1), 1.0, 1e-5, {2, 1, 0.5f}},
        {"rounded box", BuildRoundedBox({2, 1, 1}, 0.25f, 4), RoundedBoxVolume(2, 1, 1, 0.25), 0.01, {2, 1, 1}},
        {"rounded box, radius clamped to half the thinnest side", BuildRoundedBox({1, 1, 1}, 5.0f, 6), 4.0 / 3 * pi * 0.125, 0.03, {1, 1, 1}},
        {"sphere", BuildSphere(0.5f, 48, 32), 4.0 / 3 * pi * 0.125, 0.01, {1, 1, 1}},
        {"cylinder", BuildCylinder(0.5f, 2.0f, 64), pi * 0.25 * 2, 0.01, {1, 2, 1}},
        {"capsule", BuildCapsule(0.5f, 2.0f, 64, 16), pi * 0.25 * 1 + 4.0 / 3 * pi * 0.125, 0.01, {1, 2, 1}},
        {"cone", BuildCone(0.5f, 1.5f, 64), pi * 0.25 * 1.5 / 3, 0.01, {1, 1.5f, 1}},
        {"torus", BuildTorus(1.0f, 0.25f, 64, 32), 2 * pi * pi * 1.0 * 0.0625, 0.01, {2.5f, 0.5f, 2.5f}},
        {"extruded L", BuildExtrude(lShape, 0.5f), 1.5, 1e-5, {2, 2, 0.5f}, false},
        {"extruded L wound clockwise", BuildExtrude(clockwise, 0.5f), 1.5, 1e-5, {2, 2, 0.5f}, false},
    };
    for (const ClosedShape& s : shapes) {
        SCOPED_TRACE(s.name);
        ASSERT_FALSE(s.mesh.indices.empty());
        ExpectNormalsConsistent(s.mesh);
        EXPECT_EQ(OpenEdges(s.mesh), 0);
        EXPECT_NEAR(SignedVolume(s.mesh), s.volume, s.volume * s.tolerance);
        const Vector3 size = s.mesh.boundsMax - s.mesh.boundsMin;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(size[i], s.extent[i], 1e-3f);
        if (s.centred) {
            EXPECT_LT(glm::length(s.mesh.boundsMax + s.mesh.boundsMin), 1e-3f);
        }
    }
}

TEST(ProceduralMeshTest, FlatShapesFaceTheirDocumentedWay) {
    const Mesh plane = BuildPlane(2, 3), quad = BuildQuad(2, 3);
    ExpectNormalsConsistent(plane);
    ExpectNormalsConsistent(quad);
    EXPECT_EQ(plane.triangleCount(), 2u);
    EXPECT_EQ(plane.vertices[0].normal, Vector3(0, 1, 0));
    EXPECT_EQ(quad.vertices[0].normal, Vector3(0, 0, -1));
    EXPECT_FLOAT_EQ(plane.boundsMax.z - plane.boundsMin.z, 3.0f);
    EXPECT_FLOAT_EQ(quad.boundsMax.y - quad.boundsMin.y, 3.0f);
}

TEST(ProceduralMeshTest, TriangulatingAConcaveOutlineCoversItExactlyOnce) {
    const std::vector<Vector2> comb{{0, 0}, {3, 0}, {3, 2}, {2.5f, 2}, {2.5f, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0.5f, 1}, {0.5f, 2}, {0, 2}};
    const std::vector<std::uint32_t> tris = Triangulate(comb);
    ASSERT_EQ(tris.size(), (comb.size() - 2) * 3);
    double area = 0.0;
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const Vector2 a = comb[tris[t]], b = comb[tris[t + 1]], c = comb[tris[t + 2]];
        const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(twice, 0.0f) << "every triangle counter-clockwise";
        area += twice * 0.5;
    }
    // A 3 x 2 block with two 0.5 x 1 notches cut from its top.
    EXPECT_NEAR(area, 5.0, 1e-4);
}

TEST(ProceduralMeshTest, EachParameterSetIsBuiltOnceAndShared) {
    const MeshPtr a = ProceduralMesh::RoundedBox({1, 2, 3}, 0.1f, 3);
    const MeshPtr b = ProceduralMesh::RoundedBox({1, 2, 3}, 0.1f, 3);
    const MeshPtr c = ProceduralMesh::RoundedBox({1, 2, 3}, 0.2f, 3);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a->id(), c->id());
    const std::size_t before = ProceduralMesh::CacheSize();
    ProceduralMesh::Extrude({{0, 0}, {1, 0}, {0, 1}}, 1.0f);
    ProceduralMesh::Extrude({{0, 0}, {1, 0}, {0, 1}}, 1.0f);
    ProceduralMesh::Extrude({{0, 0}, {1, 0}, {0, 2}}, 1.0f);
    EXPECT_EQ(ProceduralMesh::CacheSize(), before + 2);
}
