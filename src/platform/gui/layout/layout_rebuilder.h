#pragma once

#include "platform/gui/layout_source.h"
#include "platform/gui/ui_behaviour.h"

namespace parlour {

/// Measures rectangles and runs their layout groups and fitters: all the widths from the top down, then all the
/// heights.
class LayoutRebuilder {
  PARLOUR_STATIC_CLASS(LayoutRebuilder, "Engine.UI.LayoutRebuilder");

  /// What the live sources on the object ask for together. No size is negative, nor the preferred below the minimum.
  static LayoutSizes Measure(const RectTransform& rect, int axis);
  /// Has the layout that the rectangle is a part of, if there is one, rebuilt before the next drawing.
  static void MarkDirty(RectTransform& rect);
  /// Lays out the rectangle and everything below it at once.
  static void RebuildNow(RectTransform& rect);
};

/// A component that has a part in the layout.
class LayoutBehaviour : public UiBehaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override { LayoutRebuilder::MarkDirty(GetRectTransform()); }
  void OnParentChanged() override { MarkDirty(); }

  /// Does nothing unless it is live.
  void MarkDirty();
  template <class T>
  void Change(T& setting, std::type_identity_t<T> value) {
    if (std::exchange(setting, value) != value) MarkDirty();
  }
};

/// The object's first T that is live, or null.
template <class T>
T* FindLive(const Transform& transform) {
  for (Component* component : transform.Owner().Components()) {
    if (T* found = Cast<T>(component); found && found->IsLive()) return found;
  }
  return nullptr;
}

}  // namespace parlour
