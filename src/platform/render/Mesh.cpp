/*
 * Gives meshes their identity and keeps their bounds. Ids come from one atomic counter starting at
 * 1, so meshes made on different threads still get different ones.
 */
#include "platform/render/Mesh.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<std::uint64_t> g_nextMeshId{1};
}

Mesh::Mesh() : meshId(g_nextMeshId.fetch_add(1)) {}

Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices),
      indices(other.indices),
      boundsMin(other.boundsMin),
      boundsMax(other.boundsMax),
      meshId(g_nextMeshId.fetch_add(1)) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    vertices = other.vertices;
    indices = other.indices;
    boundsMin = other.boundsMin;
    boundsMax = other.boundsMax;
    // The contents changed, so a new id keeps a back end from finding the old upload.
    meshId = g_nextMeshId.fetch_add(1);
    return *this;
}

void Mesh::ReleaseCpuCopy() {
    // Swapping with an empty vector frees the memory; clear() would keep the capacity.
    std::vector<Vertex>().swap(vertices);
    std::vector<std::uint32_t>().swap(indices);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vector3(0.0f);
        return;
    }
    // Starts from a real vertex: starting from zero would stretch a mesh spanning 5 to 7 to 0 to
    // 7.
    boundsMin = boundsMax = vertices.front().position;
    for (const Vertex& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

}  // namespace platform
