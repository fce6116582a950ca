/*
 * Keeps the list of enabled colliders and finds where a ray enters a box. The ray is taken into
 * the box's space and cut against the pair of faces on each axis: the latest entry and the
 * earliest exit bound the part inside.
 */
#include "platform/physics/collider.h"

#include <glm/matrix.hpp>

namespace parlour {
namespace {

// Never freed, so it outlasts static objects whose destructors may still disable colliders.
auto& liveColliders = *new std::vector<Collider*>;

}  // namespace

std::span<Collider* const> Collider::Live() { return liveColliders; }

void Collider::OnEnable() { liveColliders.push_back(this); }

void Collider::OnDisable() { std::erase(liveColliders, this); }

void BoxCollider::Describe(TypeBuilder<BoxCollider, Collider>& type) {
  type.Field("center", &BoxCollider::center, kSaved | kScript).Field("size", &BoxCollider::size, kSaved | kScript);
}

std::optional<RayContact> BoxCollider::Intersect(const Ray& ray) const {
  // The direction is not normalised again, so distances along it stay those of the world.
  const Matrix4 toLocal = GetTransform().WorldToLocal();
  const Vector3 origin = MultiplyPoint(toLocal, ray.origin) - center;
  const Vector3 direction = toLocal * Vector4(ray.direction, 0);
  const Vector3 half = glm::abs(size) / 2.0f;

  float entry = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  Vector4 face{0};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them: it misses if it starts beyond them, and
    // otherwise they set no limit.
    if (direction[axis] == 0) {
      if (!(std::abs(origin[axis]) <= half[axis])) return std::nullopt;
      continue;
    }
    const float side = direction[axis] > 0 ? -1 : 1;
    // With a half size of 0.5, an origin of -5 and a direction of 1, it enters at 4.5 and leaves
    // at 5.5.
    const float near = (side * half[axis] - origin[axis]) / direction[axis];
    // Comparisons with NaN are false, so this axis would otherwise go unnoticed.
    if (std::isnan(near)) return std::nullopt;
    exit = std::min(exit, (-side * half[axis] - origin[axis]) / direction[axis]);
    if (near > entry) {
      entry = near;
      face = Vector4(0);
      face[axis] = side;
    }
  }
  if (entry < 0 || entry > exit) return std::nullopt;
  // Normals need the inverse transpose to stay perpendicular under uneven scale, and `toLocal` is
  // already the inverse.
  return RayContact{entry, glm::normalize(Vector3(glm::transpose(toLocal) * face))};
}

}  // namespace parlour
