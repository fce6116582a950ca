#pragma once

#include "platform/gui/layout/layout_rebuilder.h"
#include "platform/gui/text_anchor.h"

namespace parlour {

/// The margins inside a rectangle.
class RectOffset : public Object {
  PARLOUR_CLASS(RectOffset, Object, "Engine.RectOffset");

  /// Left, right, top and bottom.
  using Sides = std::array<int, 4>;

  const Sides& GetSides() const { return _sides; }
  void SetSides(const Sides& sides);
  /// The left one for axis 0, the top one for axis 1.
  float Leading(int axis) const { return static_cast<float>(_sides[2 * static_cast<size_t>(axis)]); }
  float Total(int axis) const { return Leading(axis) + static_cast<float>(_sides[2 * static_cast<size_t>(axis) + 1]); }

  std::function<void()> onChange;

 private:
  Sides _sides{};
};

/// Places the active children of its object, which it anchors at the upper left corner.
class LayoutGroup : public LayoutBehaviour, public LayoutSource {
  PARLOUR_CLASS(LayoutGroup, UiBehaviour, "Engine.UI.LayoutGroup");

  /// The group's own: changing it changes the layout.
  RectOffset& Padding() const { return *_padding; }
  void SetPadding(const RectOffset& padding) { _padding->SetSides(padding.GetSides()); }
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { Change(_childAlignment, alignment); }

  /// Sets the children's places and sizes along one axis; the widths come first.
  virtual void Arrange(int axis) = 0;
  /// The children that it places.
  std::vector<RectTransform*> Members() const;

 protected:
  LayoutGroup();

  /// The room inside the padding.
  float InnerSize(int axis) const { return GetRectTransform().Size()[axis] - _padding->Total(axis); }
  /// The share of spare room that lies before the children, counted from the left or the top.
  float Alignment(int axis) const;
  /// Where content of that size begins, from the left or the top edge.
  float StartOf(int axis, float size) const;
  static void Place(RectTransform& child, int axis, float start, float size);

 private:
  void OnRectChanged() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }
  void OnChildRectChanged() override { MarkDirty(); }

  const Ref<RectOffset> _padding = New<RectOffset>();
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace parlour
