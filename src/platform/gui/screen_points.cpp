/*
 * Converts between screen points and rectangles by casting a ray. ToLocal makes the ray and meets
 * it with the rectangle's plane; ToWorld and IsInside both build on its answer and pass on a miss
 * as none or false. Local points are in the rectangle's own units, so scale and rotation are
 * already undone.
 */
#include "platform/gui/screen_points.h"

#include "platform/render/camera.h"

namespace parlour {

void ScreenPoints::Describe(TypeBuilder<ScreenPoints>& type) {
  type.Static("FromWorld", &FromWorld)
      .Names("point, camera")
      .Static("ToWorld", &ToWorld)
      .Names("rect, screenPoint, camera")
      .Static("ToLocal", &ToLocal)
      .Names("rect, screenPoint, camera")
      .Static("IsInside", &IsInside)
      .Names("rect, screenPoint, camera");
}

Vector2 ScreenPoints::FromWorld(Vector3 point, const Camera* camera) {
  return camera ? camera->WorldToScreen(point) : point;
}

std::optional<Vector2> ScreenPoints::ToLocal(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  return AlongRay(rect, RayThrough(screenPoint, camera));
}

Ray ScreenPoints::RayThrough(Vector2 screenPoint, const Camera* camera) {
  // An overlay shows everything, however near.
  return camera ? camera->RayThrough(screenPoint) : Ray{{screenPoint, -1e7f}};
}

// Solves origin + x * right + y * up = ray.PointAt(distance), which holds for a rectangle with no z scale too.
std::optional<Vector2> ScreenPoints::AlongRay(const RectTransform& rect, const Ray& ray) {
  const Matrix4& placement = rect.LocalToWorld();
  // Doubles, because an overlay's ray starts at -1e7, where neighbouring floats are a whole unit
  // apart.
  const glm::dvec3 right(placement[0]);
  const glm::dvec3 up(placement[1]);
  const glm::dvec3 direction(ray.direction);
  const glm::dvec3 start = glm::dvec3(ray.origin) - glm::dvec3(placement[3]);

  const glm::dvec3 normal = glm::cross(right, up);
  const double facing = glm::dot(normal, direction);
  // Compared with the normal's length, so the test does not depend on scale. Written as a
  // negation, it also turns away a zero normal and NaN.
  if (!(std::abs(facing) > kVectorTolerance * glm::length(normal))) return std::nullopt;
  // The distance along the ray; negative means the plane lies behind its origin.
  if (-glm::dot(normal, start) / facing < 0) return std::nullopt;
  // Cramer's rule. With right (2, 0, 0), up (0, 2, 0), start (6, 4, -10) and direction (0, 0, 1),
  // facing is 4 and the result is (12 / 4, 8 / 4) = (3, 2).
  return Vector2(glm::dot(glm::cross(start, up), direction) / facing,
                 glm::dot(glm::cross(right, start), direction) / facing);
}

std::optional<Vector3> ScreenPoints::ToWorld(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  const std::optional<Vector2> local = ToLocal(rect, screenPoint, camera);
  return local ? std::optional(rect.PointToWorld({*local, 0})) : std::nullopt;
}

bool ScreenPoints::IsInside(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  const std::optional<Vector2> local = ToLocal(rect, screenPoint, camera);
  return local && rect.GetRect().Contains(*local);
}

}  // namespace parlour
