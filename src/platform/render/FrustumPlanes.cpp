#include "platform/render/FrustumPlanes.h"

#include "platform/render/Mesh.h"

namespace platform {

FrustumPlanes FrustumPlanes::Of(const glm::mat4& m) {
    // Rows of the matrix (glm stores columns).
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    FrustumPlanes out;
    // Near is -w <= z: a superset of the 0 <= z convention, so either depth range is safe.
    out.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (std::size_t i = 0; i < out.planes.size(); ++i) out.reaches[i] = glm::abs(Vector3(out.planes[i]));
    return out;
}

bool FrustumPlanes::WorldBox(const Mesh& mesh, const glm::mat4& model, Vector3& centre, Vector3& half) {
    if (mesh.boundsMin == mesh.boundsMax) return false;  // bounds never worked out
    const Vector3 localCentre = 0.5f * (mesh.boundsMin + mesh.boundsMax);
    const Vector3 localHalf = 0.5f * (mesh.boundsMax - mesh.boundsMin);
    // The world box around the turned, scaled local box.
    const glm::mat3 linear(model);
    centre = Vector3(model * glm::vec4(localCentre, 1.0f));
    const glm::mat3 absolute(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
    half = absolute * localHalf;
    return true;
}

void FrustumPlanes::MayShowBoxes(const float* __restrict centreX, const float* __restrict centreY, const float* __restrict centreZ,
                                 const float* __restrict halfX, const float* __restrict halfY, const float* __restrict halfZ,
                                 std::size_t count, std::uint8_t* __restrict out) const {
    // No early way out, so that the compiler can test several boxes at once.
    for (std::size_t i = 0; i < count; ++i) {
        bool inside = true;
        for (std::size_t k = 0; k < planes.size(); ++k) {
            const glm::vec4& p = planes[k];
            const Vector3& r = reaches[k];
            const float distance = p.x * centreX[i] + p.y * centreY[i] + p.z * centreZ[i] + p.w;
            const float reach = r.x * halfX[i] + r.y * halfY[i] + r.z * halfZ[i];
            inside = inside & !(distance + reach < 0.0f);
        }
        out[i] = inside ? 1 : 0;
    }
}

bool FrustumPlanes::MayShow(const Mesh& mesh, const glm::mat4& model) const {
    Vector3 centre, half;
    return !WorldBox(mesh, model, centre, half) || MayShowBox(centre, half);
}

bool FrustumPlanes::MayShow(const Vector3& low, const Vector3& high) const {
    return MayShowBox(0.5f * (low + high), 0.5f * (high - low));
}

}  // namespace platform
