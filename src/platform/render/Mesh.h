// Mesh: triangles on the CPU (positions, normals, texture coordinates, 32-bit indices). Meshes
// are built once and shared; the GPU back end uploads each one the first time it draws it and
// finds it again by its id.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

struct Vertex {
    Vector3 position;
    Vector3 normal;  // unit length
    Vector2 uv;
};

class Mesh {
public:
    Mesh();
    // A copy is a mesh of its own, with its own id, so that a back end never draws a changed
    // copy with the original's uploaded triangles. A moved mesh keeps its id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle, outward faces wound by cross(b-a, c-a)

    // Unique per mesh for the lifetime of the program (never reused), so back ends can cache.
    std::uint64_t id() const { return meshId; }
    std::size_t triangleCount() const { return indices.size() / 3; }
    // Axis-aligned bounds of the vertices, in mesh space.
    Vector3 boundsMin{0.0f};
    Vector3 boundsMax{0.0f};
    void RecalculateBounds();

    // Lets the vertices and indices go once the GPU holds its own copy; the bounds and the id
    // stay. A released mesh is never uploaded again, so only a back end that keeps its copy
    // for the program's life should ask for this.
    void ReleaseCpuCopy();

private:
    std::uint64_t meshId;
};

}  // namespace platform
