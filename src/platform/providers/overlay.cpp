/*
 * Builds a canvas object that outlasts scene loads and sorts very high within the last sorting
 * layer.
 */
#include "platform/providers/overlay.h"

#include "platform/gui/canvas.h"
#include "platform/gui/events/graphic_raycaster.h"

namespace parlour {

SceneObject& CreateOverlay(std::string name, OverlayLevel level) {
  constexpr int kFirstOrder = 1 << 30;
  SceneObject& object = SceneObject::Create(std::move(name));
  object.KeepAcrossScenes();
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.sortingLayerName = SortingLayers::Names().back();
  // Far enough below the int limit to add the level: Page gets 2^30, Dialog one more.
  canvas.sortingOrder = kFirstOrder + static_cast<int>(level);
  object.AddComponent<GraphicRaycaster>();
  Canvas::FitOverlays();
  return object;
}

}  // namespace parlour
