#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

// Space is left-handed: x to the right, y up, z into the screen. Angles are in degrees.

namespace parlour {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
inline constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
/// Vectors nearer to each other than this count as equal.
inline constexpr float kVectorTolerance = 1e-5f;

/// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return Min() + Size() / 2.0f; }
  bool Contains(Vector2 point) const { return point.x >= x && point.x < Max().x && point.y >= y && point.y < Max().y; }
  bool Overlaps(const Rect& other) const {
    return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

/// Not-a-number gives 0.
inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Truncates toward zero. Unlike a cast it is defined for every number: it saturates, and not-a-number gives 0.
template <class Integer = int>
Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return value == value ? static_cast<Integer>(value) : 0;
}

/// Unlike "+" it is defined for every pair: it wraps round.
inline int WrappingSum(int a, int b) { return static_cast<int>(int64_t{a} + b); }

/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return Truncate(std::nearbyint(value)); }

/// The zero vector for one too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = glm::length(vector);
  return length > kVectorTolerance ? vector / length : Vector(0);
}

/// Moves `value` toward `target` for `delta` seconds like a critically damped spring that takes about `smoothTime`
/// seconds, and never beyond it. `speed` carries the motion from one call to the next.
float SmoothDamp(float value, float target, float& speed, float smoothTime, float delta);

/// Turns about z, then x, then y.
Quaternion FromEulerAngles(Vector3 angles);
/// Each angle is in [0, 360).
Vector3 ToEulerAngles(Quaternion rotation);
Quaternion FromAngleAxis(float angle, Vector3 axis);
Quaternion Inverse(Quaternion rotation);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
/// The zero matrix for one that has no inverse.
Matrix4 Inverse(const Matrix4& matrix);
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) { return matrix * Vector4(point, 1); }

}  // namespace parlour
