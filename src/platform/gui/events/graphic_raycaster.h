#pragma once

#include "platform/gui/ui_behaviour.h"

namespace parlour {

class Camera;

/// Something under a pointer; without an object, nothing.
struct PointerHit {
  Ref<SceneObject> object;
  /// None on an overlay canvas.
  Ref<Camera> camera;
  Vector3 worldPoint{0};
};

/// Lets pointers hit the graphics of the canvas on its object. A canvas inside that one needs its own.
class GraphicRaycaster : public UiBehaviour {
  PARLOUR_CLASS(GraphicRaycaster, UiBehaviour, "Engine.UI.GraphicRaycaster") {}

  /// What lies under a screen point, through all the raycasters; what is drawn last comes first.
  static std::vector<PointerHit> CastAll(Vector2 screenPoint);
  static PointerHit CastFirst(Vector2 screenPoint);
};

}  // namespace parlour
