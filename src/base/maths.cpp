/*
 * Builds and takes apart rotations and transforms, and eases a value toward a target.
 * FromEulerAngles and ToEulerAngles are a pair: the second reads its angles from the matrix that
 * the y, x, z product of the first yields, so the order must change in both or in neither.
 * ToEulerAngles and the matrix inverse work in double and narrow to float at the end.
 */
#include "base/maths.h"

#include <glm/gtc/quaternion.hpp>

namespace parlour {
namespace {

float WrapAngle(double radians) {
  // atan2 stays within half a turn of 0, so one added turn is enough: -90 becomes 270. The final +
  // 0.0f turns a negative zero into a plain one.
  const auto degrees = static_cast<float>(glm::degrees(radians));
  // Rounding must not turn a hair below 0 into 360.
  return degrees < -1e-4f ? degrees + 360 : std::fmax(degrees, 0.0f) + 0.0f;
}

}  // namespace

Quaternion FromAngleAxis(float angle, Vector3 axis) {
  axis = Normalized(axis);
  return axis == Vector3(0) ? Quaternion() : glm::angleAxis(angle * kRadiansPerDegree, axis);
}

float SmoothDamp(float value, float target, float& speed, float smoothTime, float delta) {
  const float frequency = 2 / std::max(1e-4f, smoothTime);
  const float decay = std::exp(-frequency * delta);
  // From 0 toward 10 at rest, with a smoothTime of 1 and a delta of 0.5, offset and pull are both
  // -10 and decay is 0.368, so the result is about 2.64 and the speed 7.36.
  const float offset = value - target;
  const float pull = (speed + frequency * offset) * delta;
  const float remaining = (offset + pull) * decay;
  const bool overshoots = remaining * offset < 0;
  speed = overshoots ? 0 : (speed - frequency * pull) * decay;
  return overshoots ? target : target + remaining;
}

Quaternion FromEulerAngles(Vector3 angles) {
  return FromAngleAxis(angles.y, {0, 1, 0}) * FromAngleAxis(angles.x, {1, 0, 0}) * FromAngleAxis(angles.z, {0, 0, 1});
}

Vector3 ToEulerAngles(Quaternion rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Never negative, which keeps x within 90 degrees of level.
  const double cosX = std::hypot(m[2][0], m[2][2]);
  const float x = WrapAngle(std::atan2(-m[2][1], cosX));
  // Looking straight up or down, the turns about y and z are one turn.
  if (cosX < 1e-5) return {x, WrapAngle(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, WrapAngle(std::atan2(m[2][0], m[2][2])), WrapAngle(std::atan2(m[0][1], m[1][1]))};
}

// The conjugate is the inverse only at unit length.
Quaternion Inverse(Quaternion rotation) { return glm::conjugate(glm::normalize(rotation)); }

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
          Vector4(position, 1)};
}

Matrix4 Inverse(const Matrix4& matrix) {
  const glm::dmat4 precise(matrix);
  // Besides zero, this turns away subnormal, infinite and not-a-number determinants.
  return std::isnormal(glm::determinant(precise)) ? Matrix4(glm::inverse(precise)) : Matrix4(0);
}

}  // namespace parlour
