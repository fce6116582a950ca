/*
 * Finds the graphics under a screen point by walking the canvases' batches from front to back.
 * GraphicsAt picks and ranks the canvases that can be seen there, AddHits tests the items of each
 * against rectangle, clips and groups, and the graphics' own hit tests then thin out the result.
 */
#include "platform/gui/graphic_hits.h"

#include <algorithm>
#include <ranges>

#include "platform/gui/canvas.h"
#include "platform/gui/canvas_batch.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/screen_points.h"

namespace parlour {
namespace {

bool IsInViewport(const Camera& camera, Vector2 point) {
  const PixelRect viewport = camera.Viewport();
  const Vector2 corner(viewport.x, viewport.y);
  return Rect::Between(corner, corner + Vector2(viewport.width, viewport.height)).Contains(point);
}

void AddHits(const CanvasBatch& batch, Vector2 point, Camera* camera, std::vector<GraphicHit>& hits) {
  const auto isClipped = [&](int clip) {
    // Goes from the innermost clip outwards; the point has to lie inside every one.
    for (; clip != CanvasBatch::kNoClip; clip = batch.Clips()[clip].outer) {
      if (!ScreenPoints::IsInside(*batch.Clips()[clip].rect, point, camera)) return true;
    }
    return false;
  };
  const Ray ray = ScreenPoints::RayThrough(point, camera);
  for (const CanvasBatch::Item& item : batch.Items() | std::views::reverse) {
    if (!item.graphic->raycastTarget) continue;
    // Gives no value when the ray does not meet the rectangle's plane.
    const auto local = ScreenPoints::AlongRay(*item.rect, ray);
    if (!local || !item.rect->GetRect().Contains(*local) || isClipped(item.clip)) continue;
    if (!CanvasGroup::EffectAt(*item.rect).blocksRaycasts) continue;
    hits.push_back({item.graphic, item.canvas, camera, item.rect->PointToWorld({*local, 0})});
  }
}

}  // namespace

std::vector<GraphicHit> GraphicsAt(Vector2 screenPoint) {
  Canvas::FitOverlays();
  const std::vector<Camera*> cameras = Camera::All();
  // The overlay, which has no camera, ranks after all of them.
  std::vector<std::tuple<ptrdiff_t, DrawOrder, Canvas*, Camera*>> canvases;
  for (Canvas* canvas : Canvas::AllSorted()) {
    Camera* camera = canvas->EventCamera();
    const bool inView =
        camera && camera->IsLive() && camera->Sees(canvas->Owner()) && IsInViewport(*camera, screenPoint);
    if (!inView && !canvas->IsOverlay()) continue;
    // The rank is the camera's place in the list. With two cameras these are 0 and 1, and a null
    // camera, not being found, gets 2. Sorting downwards then puts the overlay first and the later
    // camera next.
    canvases.emplace_back(std::ranges::find(cameras, camera) - cameras.begin(), canvas->OrderFor(camera), canvas,
                          camera);
  }
  std::ranges::sort(canvases, std::greater());

  std::vector<GraphicHit> hits;
  for (const auto& [rank, order, canvas, camera] : canvases) AddHits(canvas->Batch(), screenPoint, camera, hits);
  // Left until last, since HitTest is promised a point inside the rectangle that no mask or group
  // rules out.
  std::erase_if(hits, [&](const GraphicHit& hit) { return !hit.graphic->HitTest(screenPoint, hit.camera); });
  return hits;
}

}  // namespace parlour
