#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace parlour {

/// A flat shape in its object's own space, seen along z.
class FlatCollider : public Behaviour {
  PARLOUR_CLASS(FlatCollider, Behaviour, "Engine.FlatCollider");

  /// Of a point in the world. False while the collider is not live.
  virtual bool Contains(Vector2 point) const = 0;

  /// Moves the whole shape.
  Vector2 offset{0};

 protected:
  FlatCollider() = default;
};

/// Where its outline crosses itself, what is enclosed twice is outside.
class PolygonCollider final : public FlatCollider {
  PARLOUR_CLASS(PolygonCollider, FlatCollider, "Engine.PolygonCollider");

  bool Contains(Vector2 point) const override;

  std::vector<Vector2> points;
};

}  // namespace parlour
