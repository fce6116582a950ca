#pragma once

#include "platform/scene/script_component.h"

namespace parlour {

/// The base of the components that live on a canvas.
class UiBehaviour : public ScriptComponent {
  PARLOUR_CLASS(UiBehaviour, ScriptComponent, "Engine.EventSystems.UIBehaviour") {}

  bool NeedsRectTransform() const override { return true; }

 protected:
  UiBehaviour() = default;

  /// A canvas group on the object or above it may allow something else than before. Comes to live components, and is
  /// for marking things dirty: it must not change the scene, call scripts or throw.
  virtual void OnCanvasGroupChanged() {}

 private:
  friend class CanvasGroup;
};

}  // namespace parlour
