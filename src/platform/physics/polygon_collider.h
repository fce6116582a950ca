#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace parlour {

/// A flat shape in its object's own space. Where its outline crosses itself, what is enclosed twice is outside.
class PolygonCollider final : public Behaviour {
  PARLOUR_CLASS(PolygonCollider, Behaviour, "Engine.PolygonCollider");

  /// Of a point in the world, seen along z. False while the collider is not live.
  bool Contains(Vector2 point) const;

  std::vector<Vector2> points;
  /// Moves them all.
  Vector2 offset{0};
};

}  // namespace parlour
