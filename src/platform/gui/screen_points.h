#pragma once

#include "platform/meta/describe.h"

namespace parlour {

class Camera;
class RectTransform;
struct Ray;

/// Goes between the screen and rectangles. No camera stands for an overlay canvas, whose world is the screen.
class ScreenPoints {
  PARLOUR_STATIC_CLASS(ScreenPoints, "Engine.ScreenPoints");

  static Vector2 FromWorld(Vector3 point, const Camera* camera);
  // Where the screen point lies on the rectangle's plane, inside the rectangle or not. None when the plane is seen
  // edge on, lies behind the camera or is scaled to nothing.
  static std::optional<Vector3> ToWorld(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
  static std::optional<Vector2> ToLocal(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
  static bool IsInside(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

  // The two halves of ToLocal, for trying one point on many rectangles.
  static Ray RayThrough(Vector2 screenPoint, const Camera* camera);
  static std::optional<Vector2> AlongRay(const RectTransform& rect, const Ray& ray);
};

}  // namespace parlour
