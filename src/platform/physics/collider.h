#pragma once

#include "platform/render/camera.h"

namespace parlour {

/// Where a ray enters a collider.
struct RayContact {
  float distance = 0;
  /// Of unit length, pointing out of the collider.
  Vector3 normal{0};
};

/// A shape in space that rays can hit while it is live.
class Collider : public Behaviour {
  PARLOUR_CLASS(Collider, Behaviour, "Engine.Collider") {}

  /// Invalid after anything that may run a script.
  static std::span<Collider* const> Live();

  /// Nothing for a ray that misses it or starts inside it.
  virtual std::optional<RayContact> Intersect(const Ray& ray) const = 0;

 protected:
  Collider() = default;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A box in its object's own space.
class BoxCollider final : public Collider {
  PARLOUR_CLASS(BoxCollider, Collider, "Engine.BoxCollider");

  std::optional<RayContact> Intersect(const Ray& ray) const override;

  Vector3 center{0};
  Vector3 size{1};
};

}  // namespace parlour
