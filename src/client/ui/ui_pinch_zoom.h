#pragma once

#include "platform/render/camera.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// Zooms its rectangle with the wheel or two fingers, and drags it with one. It does nothing without a camera.
class UiPinchZoom final : public ScriptComponent {
  PARLOUR_CLASS(UiPinchZoom, ScriptComponent, "UiPinchZoom");

  bool NeedsRectTransform() const override { return true; }

  /// The wheel may go one step beyond these.
  float MaxScale = 6;
  float MinScale = 0.6f;
  Ref<Camera> camera;
  /// The bounds of the anchored position at a zoom of 1.
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

 private:
  void Update() override;

  void Drag();
  void Pinch();
  /// What lies under the screen point stays there.
  void ZoomAbout(Vector2 point, Vector3 scale);
  std::optional<Vector2> InParent(Vector2 point) const;

  /// From the anchored position to the one finger.
  Vector2 _grab{0};
  // The zoom, and the distance of the fingers, when the pinch began.
  float _touchScale = 0;
  float _touchLength = 0;
  /// Between the two fingers in the last frame, in the parent's space.
  std::optional<Vector2> _priorMiddle;
  int _priorInputCount = 0;
};

}  // namespace parlour
