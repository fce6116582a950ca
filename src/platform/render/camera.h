#pragma once

#include "platform/render/render_texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace parlour {

struct Ray {
  Vector3 origin{0};
  /// Of unit length.
  Vector3 direction{0, 0, 1};

  Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Color, Depth, Nothing };
PARLOUR_ENUM(CameraClearFlags, "Engine.CameraClearFlags", {"Color", Color}, {"Depth", Depth}, {"Nothing", Nothing});

/// Looks along its object's z axis, whose scale does not count. Screen points are pixels of its target, and their z is
/// the distance in front of the camera; viewport points run from 0 to 1.
class Camera final : public Behaviour {
  PARLOUR_CLASS(Camera, Behaviour, "Engine.Camera");

  /// The live cameras, in the order in which they draw.
  static std::vector<Camera*> All();
  /// The first live camera that is marked as the main one, or else the first that draws on the screen; or null.
  static Camera* Main();

  /// The part of its target that it draws on.
  PixelRect Viewport() const;
  float Aspect() const;

  Matrix4 View() const;
  /// From the camera's space, where z is ahead, to clip space. One that is set holds until ResetProjection.
  Matrix4 Projection() const;
  void SetProjection(const Matrix4& projection) { _projection = projection; }
  void ResetProjection() { _projection.reset(); }
  /// Multiplies the projection on the right by a scale: (-1, 1, 1) mirrors left and right.
  void ScaleProjection(Vector3 scale);

  Vector3 WorldToScreen(Vector3 point) const;
  Vector3 ScreenToWorld(Vector3 point) const;
  Vector3 WorldToViewport(Vector3 point) const;
  Vector3 ViewportToWorld(Vector3 point) const;
  /// It starts on the near plane.
  Ray RayThrough(Vector2 screenPoint) const;
  bool Sees(const SceneObject& object) const { return Layers::IsInMask(object.Layer(), cullingMask); }

  /// Draws now, live or not.
  void Render();

  bool isMain = false;
  bool orthographic = false;
  /// Half the height seen.
  float orthographicSize = 5;
  /// From bottom to top.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  /// Cameras draw from the lowest depth to the highest, those with a target texture before the others.
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::Color;
  Color backgroundColor = Color::Black();
  int cullingMask = Layers::kEverything;
  /// The viewport, as shares of the target.
  Rect rect{0, 0, 1, 1};
  /// The screen when there is none.
  Ref<RenderTexture> targetTexture;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Vector2 ScreenToViewport(Vector2 point) const;
  /// In the camera's space.
  Ray LineOfSight(Vector2 viewportPoint) const;

  std::optional<Matrix4> _projection;
};

}  // namespace parlour
