/*
 * Clears the alpha of the texture's pixels under the pointer and finishes once a large enough
 * share is gone. Start has to run first, as it makes the working copy and counts the pixels to
 * erase. Each accepted press, drag or release then goes through EraseAt to EraseDisc, which keeps
 * the running count, and to ReportShare, which compares it with the total.
 */
#include "client/ui/erase_handler.h"

#include <algorithm>

namespace parlour {

void EraseHandler::Describe(TypeBuilder<EraseHandler, ScriptComponent>& type) {
  type.Field("eraseFinishEvent", &Self::eraseFinishEvent, kScript)
      .Field("dragDownEvent", &Self::dragDownEvent, kScript)
      .Names("event")
      .Field("dragEvent", &Self::dragEvent, kScript)
      .Names("event")
      .Field("dragUpEvent", &Self::dragUpEvent, kScript)
      .Names("event")
      .Field("eraseDoingEvent", &Self::eraseDoingEvent, kScript)
      .Names("erased")
      .Field("brushRadius", &Self::brushRadius, kSaved)
      .Field("finishPercent", &Self::finishPercent, kSaved)
      .Field("drawOffset", &Self::drawOffset, kSaved)
      .Field("isFinish", &Self::isFinish, kScript)
      .Field("eraseImage", &Self::eraseImage, kScript)
      .Field("eraseTexture", &Self::eraseTexture, kScript)
      .Field("mainCamera", &Self::mainCamera, kSaved | kScript)
      .Method("OnPointerDown", &Self::OnPointerDown)
      .Names("event")
      .Method("OnDrag", &Self::OnDrag)
      .Names("event")
      .Method("OnPointerUp", &Self::OnPointerUp)
      .Names("event");
}

void EraseHandler::Start() {
  isFinish = false;
  eraseLength = 0;
  const auto* source = Cast<Texture2D>(eraseImage ? eraseImage->MainTexture() : nullptr);
  if (!source) return;
  const Bitmap picture = source->ToBitmap();
  eraseTexture = New<Texture2D>(picture);
  Log::Info("{} - {}", picture.width, picture.height);
  eraseImage->SetTexture(eraseTexture);
  textureLength = static_cast<int>(std::ranges::count_if(picture.pixels, [](Color32 pixel) { return pixel.a > 0; }));
}

void EraseHandler::OnPointerDown(PointerEventData& event) {
  if (isFinish) return;
  EraseAt(tempLastPoint = event.position);
  dragDownEvent(event);
}

void EraseHandler::OnDrag(PointerEventData& event) {
  const Vector2 way = event.position - tempLastPoint;
  // The last point stays put on a return, so small moves add up. At a drawOffset of 1, a way of
  // (0.6, 0.6) gives 0.72 and waits, while (0.8, 0.8) gives 1.28 and erases.
  if (isFinish || glm::dot(way, way) < drawOffset * drawOffset) return;
  EraseAt(tempLastPoint = event.position);
  dragEvent(event);
}

void EraseHandler::OnPointerUp(PointerEventData& event) {
  if (isFinish) return;
  EraseAt(event.position);
  dragUpEvent(event);
}

void EraseHandler::EraseAt(Vector2 screenPoint) {
  if (!eraseTexture || !mainCamera) return;
  const Vector3 local = GetTransform().PointToLocal(mainCamera->ScreenToWorld({screenPoint, 0}));
  // The local origin is the middle of the texture: at a width of 200, a local x of -30 is column
  // 70.
  const int x = WrappingSum(Truncate(local.x), eraseTexture->Width() / 2);
  const int y = WrappingSum(Truncate(local.y), eraseTexture->Height() / 2);
  // A centre outside the texture erases and reports nothing, even where the brush would reach over
  // the edge.
  if (x < 0 || y < 0 || x >= eraseTexture->Width() || y >= eraseTexture->Height()) return;
  EraseDisc(x, y);
  ReportShare();
}

void EraseHandler::EraseDisc(int centerX, int centerY) {
  Texture2D& texture = *eraseTexture;
  // A negative radius becomes -1, which gives the box sides of -1 and so no pixels; a radius of 0
  // erases one pixel.
  const int radius = std::clamp(brushRadius, -1, 2 * Bitmap::kMaxSide);
  const PixelRect box =
      texture.Bounds().Intersection({centerX - radius, centerY - radius, 2 * radius + 1, 2 * radius + 1});
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      if ((x - centerX) * (x - centerX) + (y - centerY) * (y - centerY) > radius * radius) continue;
      Color32 pixel = texture.Pixel(x, y);
      // Pixels that are already clear are not counted again, so strokes may overlap.
      if (std::exchange(pixel.a, 0) == 0) continue;
      texture.SetPixel(x, y, pixel);
      ++eraseLength;
    }
  }
  texture.Apply();
}

void EraseHandler::ReportShare() {
  // A texture with nothing to erase counts as wholly erased.
  const float exact = textureLength ? static_cast<float>(eraseLength) / static_cast<float>(textureLength) : 1;
  // Rounding can finish a little early: 399 of 1000 becomes 0.4 and meets a finishPercent of 0.4.
  const float share = static_cast<float>(RoundToInt(exact * 100.0) / 100.0);
  eraseDoingEvent(share);
  // The listener just called may have destroyed the component. The exchange comes last, so
  // isFinish is set only when the finish goes ahead, and before its listeners run, so they are
  // called once.
  if (share < finishPercent || IsDestroyed() || std::exchange(isFinish, true)) return;
  if (eraseImage) eraseImage->SetEnabled(false);
  Guarded(eraseFinishEvent);
  if (!IsDestroyed()) Owner().SetActive(false);
}

}  // namespace parlour
