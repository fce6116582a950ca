/*
 * Casts rays by testing the live colliders one after another, and exposes this to scripts. CastRay
 * takes the first of the sorted hits from CastRayThroughAll, so it costs as much as finding them
 * all.
 */
#include "platform/physics/physics.h"

#include <algorithm>

namespace parlour {
namespace {

/// Scripts give a ray as its origin and a direction of any length.
template <auto cast>
auto FromScript(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  // With a direction of unit length, `maxDistance` and the distances of the hits are in world
  // units.
  return cast({origin, Normalized(direction)}, maxDistance, layerMask);
}

}  // namespace

void RayHit::Describe(TypeBuilder<RayHit, Object>& type) {
  type.Field("collider", &RayHit::collider, kScript | kReadOnly)
      .Field("point", &RayHit::point, kScript | kReadOnly)
      .Property("normal", [](const RayHit& self) { return self.normal; })
      .Property("distance", [](const RayHit& self) { return self.distance; });
}

void Physics::Describe(TypeBuilder<Physics>& type) {
  const Defaults anywhere(std::numeric_limits<float>::infinity(), Layers::kEverything);
  type.Static("CastRay", &FromScript<&CastRay>, anywhere)
      .Names("origin, direction, maxDistance, layerMask")
      .Static("CastRayThroughAll", &FromScript<&CastRayThroughAll>, anywhere)
      .Names("origin, direction, maxDistance, layerMask");
}

Ref<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, int layerMask) {
  const std::vector<Ref<RayHit>> hits = CastRayThroughAll(ray, maxDistance, layerMask);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<RayHit>> Physics::CastRayThroughAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<Ref<RayHit>> hits;
  for (Collider* collider : Collider::Live()) {
    if (!Layers::IsInMask(collider->Owner().Layer(), layerMask)) continue;
    const std::optional<RayContact> contact = collider->Intersect(ray);
    // A hit at exactly `maxDistance` counts.
    if (contact && contact->distance <= maxDistance) hits.push_back(New<RayHit>(*collider, ray, *contact));
  }
  // Being stable, it leaves hits at equal distance in the order in which their colliders were
  // enabled.
  std::ranges::stable_sort(hits, {}, [](const Ref<RayHit>& hit) { return hit->distance; });
  return hits;
}

}  // namespace parlour
