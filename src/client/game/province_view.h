#pragma once

#include "platform/scene/script_component.h"

namespace parlour {

/// A large picture that two fingers scale, and that one finger moves by a fixed step for each of its movements, within
/// a band that widens as the picture grows.
class ProvinceView final : public ScriptComponent {
  PARLOUR_CLASS(ProvinceView, ScriptComponent, "ProvinceView");

  void Init(float speed, float smallest, float largest, float distanceX, float distanceY);
  void SetItemCenter(float x, float y);
  void SetMoveSpeed(float speed) { moveSpeed = speed; }
  void SetScaleMin(float scale) { scaleMin = scale; }
  void SetScaleMax(float scale) { scaleMax = scale; }
  void SetMoveDistance(float x, float y);

  /// When there is none at waking, it is "Viewport/Content/Item".
  Ref<Transform> item;
  float scaleMin = 0.5f;
  float scaleMax = 3;
  float curScale = 1;
  /// The step, and half the band's size, at scale 1.
  float moveSpeed = 30;
  float moveDistanceX = 360;
  float moveDistanceY = 292.5f;
  /// The middle of the band, in the picture's parent.
  float itemCenterX = 640;
  float itemCenterY = -360;

 private:
  void Wake() override;
  void LateUpdate() override;
  void Pinch(float curDist);
  void Move(Vector2 motion);

  Vector2 lastPos{0};
  /// Between the fingers; none until a pinch has been measured.
  std::optional<float> lastDist;
};

}  // namespace parlour
