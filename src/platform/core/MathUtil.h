// Math types and helpers on glm for our conventions: a left-handed, Y-up world; Euler angles
// in degrees applied Z first, then X, then Y (Q = Qy * Qx * Qz), read back in [0, 360).
#pragma once

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline const Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Euler angles in degrees, each in [0, 360).
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
// Wraps an angle in degrees to [0, 360).
float WrapAngle(float degrees);

float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
bool Approximately(float a, float b, float epsilon = 1e-5f);

Vector3 TransformPoint(const Matrix4& m, const Vector3& p);
Vector3 TransformDirection(const Matrix4& m, const Vector3& d);
Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

}  // namespace math
}  // namespace platform
