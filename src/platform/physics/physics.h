#pragma once

#include "platform/physics/collider.h"

namespace parlour {

class RayHit final : public Object, public RayContact {
  PARLOUR_CLASS(RayHit, Object, "Engine.RayHit");

  RayHit(Collider& collider, const Ray& ray, const RayContact& contact)
      : RayContact(contact), collider(&collider), point(ray.PointAt(contact.distance)) {}

  Ref<Collider> collider;
  Vector3 point;
};

/// Casts rays at the live colliders whose objects are in the layers of a mask.
class Physics {
  PARLOUR_STATIC_CLASS(Physics, "Engine.Physics");

  /// The nearest hit, or none.
  static Ref<RayHit> CastRay(const Ray& ray, float maxDistance, int layerMask = Layers::kEverything);
  /// From near to far.
  static std::vector<Ref<RayHit>> CastRayThroughAll(const Ray& ray, float maxDistance,
                                                    int layerMask = Layers::kEverything);
};

}  // namespace parlour
