/*
 * Tests whether a world point lies in a polygon by counting the edges to its right: an odd number
 * means inside.
 */
#include "platform/physics/polygon_collider.h"

#include <utility>

namespace parlour {

void FlatCollider::Describe(TypeBuilder<FlatCollider, Behaviour>& type) {
  type.Field("offset", &Self::offset, kSaved | kScript).Method("Contains", &Self::Contains).Names("point");
}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider, FlatCollider>& type) {
  type.Field("points", &Self::points, kSaved | kScript);
}

bool PolygonCollider::Contains(Vector2 point) const {
  if (!IsLive() || points.empty()) return false;
  const auto inWorld = [&](Vector2 corner) { return Vector2(GetTransform().PointToWorld({corner + offset, 0})); };
  bool inside = false;
  // Starting from the last corner closes the outline.
  Vector2 to = inWorld(points.back());
  for (const Vector2& corner : points) {
    const Vector2 from = std::exchange(to, inWorld(corner));
    // A corner level with the point counts as below it, so two edges meeting there aren't
    // miscounted. Level edges are skipped too, which keeps the division below from being by zero.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    if (point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
  }
  return inside;
}

}  // namespace parlour
