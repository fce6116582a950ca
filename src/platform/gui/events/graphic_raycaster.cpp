/*
 * Narrows the graphics under a point to those whose own canvas has a live raycaster, keeping their
 * order.
 */
#include "platform/gui/events/graphic_raycaster.h"

#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/graphic_hits.h"

namespace parlour {

std::vector<PointerHit> GraphicRaycaster::CastAll(Vector2 screenPoint) {
  std::vector<PointerHit> hits;
  for (const GraphicHit& hit : GraphicsAt(screenPoint)) {
    const auto* raycaster = hit.canvas->GetComponent<GraphicRaycaster>();
    // A hit without a live raycaster is passed over and does not block what lies beneath it.
    if (raycaster && raycaster->IsLive()) hits.push_back({&hit.graphic->Owner(), hit.camera, hit.worldPoint});
  }
  return hits;
}

PointerHit GraphicRaycaster::CastFirst(Vector2 screenPoint) {
  const auto hits = CastAll(screenPoint);
  return hits.empty() ? PointerHit() : hits.front();
}

}  // namespace parlour
