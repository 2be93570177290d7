#include "platform/input/TouchArea.h"

#include <cmath>

#include "platform/scene/Transform.h"

namespace platform {
namespace {

std::vector<TouchArea*>& EnabledAreas() {
    static std::vector<TouchArea*> areas = [] {
        std::vector<TouchArea*> v;
        v.reserve(1024);  // a house holds a few hundred touchable things
        return v;
    }();
    return areas;
}

}  // namespace

const std::vector<TouchArea*>& TouchArea::All() { return EnabledAreas(); }
void TouchArea::OnEnable() { EnabledAreas().push_back(this); }
void TouchArea::OnDisable() { std::erase(EnabledAreas(), this); }

Vector3 TouchArea::worldCenter() const { return transform()->TransformPoint(Vector3(offset, 0.0f)); }

bool TouchArea::Raycast(const Ray& ray, float maxDistance, TouchHit& hit) const {
    // The plane is spanned by the object's scaled local X and Y axes through its origin; no
    // matrix inverse, since hundreds of areas are tested for every finger move.
    const Matrix4& m = transform()->localToWorldMatrix();
    const Vector3 axisX(m[0]), axisY(m[1]), origin(m[3]);
    const Vector3 normal = glm::cross(axisX, axisY);
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) <= 1e-9f * glm::length(normal)) return false;  // parallel, or squashed flat
    const float distance = glm::dot(origin - ray.origin, normal) / facing;
    if (distance < 0.0f || distance > maxDistance) return false;
    const Vector3 point = ray.GetPoint(distance);
    // Local coordinates (a, b) with point = origin + a * axisX + b * axisY.
    const Vector3 rel = point - origin;
    const float xx = glm::dot(axisX, axisX), xy = glm::dot(axisX, axisY), yy = glm::dot(axisY, axisY);
    const float rx = glm::dot(rel, axisX), ry = glm::dot(rel, axisY);
    const float det = xx * yy - xy * xy;
    const Vector2 local((rx * yy - ry * xy) / det, (ry * xx - rx * xy) / det);
    if (!ContainsLocalPoint(local - offset)) return false;
    const Vector3 unitNormal = glm::normalize(normal);
    hit = TouchHit{distance, point, facing > 0.0f ? -unitNormal : unitNormal};
    return true;
}

}  // namespace platform
