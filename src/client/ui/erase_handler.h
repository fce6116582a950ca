#pragma once

#include "platform/gui/events/event_handlers.h"
#include "platform/gui/raw_image.h"
#include "platform/render/camera.h"

namespace parlour {

/// Makes the raw image on its object a layer to scratch off. It erases a copy of the texture, whose pixels it takes for
/// units of its own space around the origin. When enough is gone it deactivates its object for good.
class EraseHandler final : public ScriptComponent,
                           public PointerDownHandler,
                           public DragHandler,
                           public PointerUpHandler {
  PARLOUR_CLASS(EraseHandler, ScriptComponent, "EraseHandler");

  using PointerCallback = Callback<void(PointerEventData&)>;

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

  Action eraseFinishEvent;
  PointerCallback dragDownEvent, dragEvent, dragUpEvent;
  /// Hears the erased share, rounded to hundredths, after every step inside the texture.
  Callback<void(float)> eraseDoingEvent;
  /// In pixels of the texture.
  int brushRadius = 50;
  float finishPercent = 0.4f;
  /// A drag erases again when it has gone so many screen pixels.
  float drawOffset = 1;
  bool isFinish = false;
  Ref<RawImage> eraseImage;
  Ref<Texture2D> eraseTexture;
  Ref<Camera> mainCamera;

 private:
  void Wake() override { eraseImage = GetComponent<RawImage>(); }
  void Start() override;

  void EraseAt(Vector2 screenPoint);
  void EraseDisc(int centerX, int centerY);
  void ReportShare();

  // The pixels that were not clear at the start, and those of them that have been erased.
  int textureLength = 0;
  int64_t eraseLength = 0;
  Vector2 tempLastPoint{0};
};

}  // namespace parlour
