/*
 * Accepts a pointer where the object's polygon collider contains it, in world space if there is a
 * camera and in screen coordinates otherwise; without a collider it accepts none.
 */
#include "client/ui/ui_polygon.h"

#include "platform/physics/polygon_collider.h"
#include "platform/render/camera.h"

namespace parlour {

bool UIPolygon::HitTest(Vector2 screenPoint, Camera* camera) {
  const auto* polygon = GetComponent<PolygonCollider>();
  return polygon && polygon->Contains(camera ? Vector2(camera->ScreenToWorld({screenPoint, 0})) : screenPoint);
}

}  // namespace parlour
