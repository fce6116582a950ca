#pragma once

#include "platform/gui/layout/layout_group.h"

namespace parlour {

/// Puts the children in a row or a column. Each gets its minimum size, then as much of its preferred size as there is
/// room for, then a share of what is left by its flexible size.
class LineLayoutGroup : public LayoutGroup {
  PARLOUR_CLASS(LineLayoutGroup, LayoutGroup, "Engine.UI.HorizontalOrVerticalLayoutGroup");

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { Change(_spacing, spacing); }
  /// Whether it sizes the children; otherwise they keep their own sizes.
  bool ControlsWidth() const { return _controls[0]; }
  void SetControlWidth(bool controls) { Change(_controls[0], controls); }
  bool ControlsHeight() const { return _controls[1]; }
  void SetControlHeight(bool controls) { Change(_controls[1], controls); }
  /// Whether every child counts as flexible.
  bool ExpandsWidth() const { return _expands[0]; }
  void SetExpandWidth(bool expands) { Change(_expands[0], expands); }
  bool ExpandsHeight() const { return _expands[1]; }
  void SetExpandHeight(bool expands) { Change(_expands[1], expands); }

  LayoutSizes Measure(int axis) override;
  void Arrange(int axis) override;

 protected:
  explicit LineLayoutGroup(int axis) : _axis(axis) {}

 private:
  struct Slot {
    RectTransform* child;
    LayoutSizes sizes;
  };

  std::vector<Slot> Slots(int axis) const;
  /// Without the padding.
  LayoutSizes Total(std::span<const Slot> slots, int axis) const;
  void Fill(const Slot& slot, int axis, float start, float room) const;

  const int _axis;
  float _spacing = 0;
  std::array<bool, 2> _controls{};
  std::array<bool, 2> _expands{};
};

class HorizontalLayoutGroup : public LineLayoutGroup {
  PARLOUR_CLASS(HorizontalLayoutGroup, LineLayoutGroup, "Engine.UI.HorizontalLayoutGroup") {}

  HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
  PARLOUR_CLASS(VerticalLayoutGroup, LineLayoutGroup, "Engine.UI.VerticalLayoutGroup") {}

  VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

}  // namespace parlour
