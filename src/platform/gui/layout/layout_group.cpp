/*
 * Supplies what the layout groups share: padding that reports its changes, the choice of children
 * to place, and the arithmetic that aligns and places them. Concrete groups take Members, work out
 * starts and sizes measured from the top left, and hand each child to Place.
 */
#include "platform/gui/layout/layout_group.h"

#include "platform/gui/layout/layout_element.h"

namespace parlour {
namespace {

template <size_t side>
void DescribeSide(TypeBuilder<RectOffset, Object>& type, std::string_view name) {
  type.Property(
      name, [](const RectOffset& self) { return self.GetSides()[side]; },
      [](RectOffset& self, int value) {
        // Edits a copy, because SetSides compares with the stored sides to tell whether anything
        // changed.
        RectOffset::Sides sides = self.GetSides();
        sides[side] = value;
        self.SetSides(sides);
      },
      kSaved | kScript);
}

}  // namespace

void RectOffset::Describe(TypeBuilder<RectOffset, Object>& type) {
  type.Factory(
          [](int left, int right, int top, int bottom) {
            const auto offset = New<RectOffset>();
            offset->SetSides({left, right, top, bottom});
            return offset;
          },
          Defaults(0, 0, 0, 0))
      .Names("left, right, top, bottom");
  DescribeSide<0>(type, "left");
  DescribeSide<1>(type, "right");
  DescribeSide<2>(type, "top");
  DescribeSide<3>(type, "bottom");
}

void RectOffset::SetSides(const Sides& sides) {
  if (std::exchange(_sides, sides) != sides && onChange) onChange();
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup, UiBehaviour>& type) {
  type.Property("padding", &Self::Padding, &Self::SetPadding, kSaved | kScript)
      .Property("childAlignment", &Self::ChildAlignment, &Self::SetChildAlignment, kSaved | kScript);
}

LayoutGroup::LayoutGroup() {
  // Sides can be changed on the padding itself, past the group's setters, so the group learns of
  // it here.
  _padding->onChange = [group = Ref(this)] {
    if (group) group->MarkDirty();
  };
}

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  for (const Transform* child : GetTransform().Children()) {
    if (!child->AsRect() || !child->Owner().Active()) continue;
    // Only a live element can opt out; a disabled one leaves its child in the group.
    const auto* element = FindLive<LayoutElement>(*child);
    if (!element || !element->IgnoresLayout()) members.push_back(child->AsRect());
  }
  return members;
}

float LayoutGroup::Alignment(int axis) const {
  const Vector2 pivot = PivotOf(_childAlignment);
  // Pivots count y from the bottom but layout counts from the top, so an upper pivot of 1 gives 0.
  return axis == 0 ? pivot.x : 1 - pivot.y;
}

float LayoutGroup::StartOf(int axis, float size) const {
  // With 10 leading, 300 inside and content of 200, a share of 0.5 starts at 60.
  return _padding->Leading(axis) + (InnerSize(axis) - size) * Alignment(axis);
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) {
  // Read before the anchors move, since a stretched rectangle's size depends on them. Once both
  // anchors meet in one point, the size delta is the size itself.
  Vector2 sizes = child.Size();
  sizes[axis] = size;
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta(sizes);

  Vector2 position = child.AnchoredPosition();
  // The position is that of the pivot, and y grows upwards. A start of 10, size of 40 and pivot of
  // 0.5 give 30 for x and -30 for y.
  position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
  child.SetAnchoredPosition(position);
}

}  // namespace parlour
