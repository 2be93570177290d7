// FrustumPlanes: the six planes of a camera's view volume, for skipping meshes that cannot show
// and particle systems (the rooms beside the one in view, the street behind the camera). The
// test is conservative: a box is kept unless it lies wholly outside one plane.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/MathUtil.h"

namespace platform {

class Mesh;

class FrustumPlanes {
public:
    // Planes from a projection * view matrix; points inside have a non-negative distance to each.
    static FrustumPlanes Of(const glm::mat4& viewProjection);

    // Whether `mesh` placed by `model` may show. Meshes without bounds always may.
    bool MayShow(const Mesh& mesh, const glm::mat4& model) const;
    // Whether the world-space box from `low` to `high` may show.
    bool MayShow(const Vector3& low, const Vector3& high) const;
    // Whether the world-space box of that centre and half size may show. Inline: the gather
    // asks it of thousands of boxes a frame.
    bool MayShowBox(const Vector3& centre, const Vector3& half) const {
        for (std::size_t i = 0; i < planes.size(); ++i) {
            const glm::vec4& p = planes[i];
            const float reach = glm::dot(reaches[i], half);
            if (glm::dot(Vector3(p), centre) + p.w + reach < 0.0f) return false;
        }
        return true;
    }

    // MayShowBox of `count` boxes given coordinate by coordinate: out[i] is 1 where box i may
    // show, else 0. The same sums in the same order as MayShowBox, a few boxes at a time.
    void MayShowBoxes(const float* centreX, const float* centreY, const float* centreZ, const float* halfX, const float* halfY,
                      const float* halfZ, std::size_t count, std::uint8_t* out) const;

    // The world box around `mesh` placed by `model`; false for a mesh without bounds (which
    // always may show).
    static bool WorldBox(const Mesh& mesh, const glm::mat4& model, Vector3& centre, Vector3& half);

private:

    std::array<glm::vec4, 6> planes{};
    std::array<Vector3, 6> reaches{};  // each plane's normal, component by component made positive
};

}  // namespace platform
