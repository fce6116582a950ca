#pragma once

#include "platform/gui/layout/layout_rebuilder.h"

namespace parlour {

/// Says what size its object wants, over what its graphic or group would ask for. A negative size leaves that to them.
class LayoutElement : public LayoutBehaviour, public LayoutSource {
  PARLOUR_CLASS(LayoutElement, UiBehaviour, "Engine.UI.LayoutElement");

  Vector2 MinSize() const { return _min; }
  void SetMinSize(Vector2 size) { Change(_min, size); }
  Vector2 PreferredSize() const { return _preferred; }
  void SetPreferredSize(Vector2 size) { Change(_preferred, size); }
  /// Its weight when spare room is shared out.
  Vector2 FlexibleSize() const { return _flexible; }
  void SetFlexibleSize(Vector2 size) { Change(_flexible, size); }
  /// The parent's group leaves the object alone.
  bool IgnoresLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignores) { Change(_ignoreLayout, ignores); }

  LayoutSizes Measure(int axis) override { return {_min[axis], _preferred[axis], _flexible[axis]}; }
  int LayoutPriority() const override { return _priority; }
  void SetLayoutPriority(int priority) { Change(_priority, priority); }

 private:
  template <Vector2 LayoutElement::*size, int axis>
  static void DescribeSize(TypeBuilder<LayoutElement, UiBehaviour>& type, std::string_view name);

  Vector2 _min{-1};
  Vector2 _preferred{-1};
  Vector2 _flexible{-1};
  int _priority = 1;
  bool _ignoreLayout = false;
};

}  // namespace parlour
