/*
 * Lays out a row or column by collecting each child's sizes into slots, totalling them, and
 * dividing the room. Along the line the slots share the room one after another; across it each
 * slot is sized against the whole room. Measure and Arrange build their slots the same way, so
 * what the group asks for matches what it hands out.
 */
#include "platform/gui/layout/line_layout_group.h"

#include <cmath>

#include "platform/gui/layout/content_size_fitter.h"

namespace parlour {
namespace {

/// The size that a child has by itself; a fitter on it has not had its turn yet.
float OwnSize(const RectTransform& child, int axis) {
  const auto* fitter = FindLive<ContentSizeFitter>(child);
  // The current size serves when there is no live fitter or it leaves this axis alone.
  return (fitter ? fitter->FittedSize(axis) : std::nullopt).value_or(child.Size()[axis]);
}

}  // namespace

void LineLayoutGroup::Describe(TypeBuilder<LineLayoutGroup, LayoutGroup>& type) {
  type.Property("spacing", &Self::Spacing, &Self::SetSpacing, kSaved | kScript)
      .Property("controlWidth", &Self::ControlsWidth, &Self::SetControlWidth, kSaved | kScript)
      .Property("controlHeight", &Self::ControlsHeight, &Self::SetControlHeight, kSaved | kScript)
      .Property("expandWidth", &Self::ExpandsWidth, &Self::SetExpandWidth, kSaved | kScript)
      .Property("expandHeight", &Self::ExpandsHeight, &Self::SetExpandHeight, kSaved | kScript);
}

LayoutSizes LineLayoutGroup::Measure(int axis) {
  const LayoutSizes total = Total(Slots(axis), axis);
  const float padding = Padding().Total(axis);
  return {total.min + padding, total.preferred + padding, total.flexible};
}

void LineLayoutGroup::Arrange(int axis) {
  const std::vector<Slot> slots = Slots(axis);
  const float room = InnerSize(axis);
  if (axis != _axis) {
    for (const Slot& slot : slots) {
      // Across the line a flexible child takes all the room and others stop at their preferred
      // size, but the minimum wins even if it overflows: room 100 and minimum 120 give 120.
      const float size =
          std::max(slot.sizes.min, slot.sizes.flexible > 0 ? room : std::min(room, slot.sizes.preferred));
      Fill(slot, axis, StartOf(axis, size), size);
    }
    return;
  }

  const LayoutSizes total = Total(slots, axis);
  const float spare = std::max(0.0f, room - total.preferred);
  // How far children get from minimum to preferred size. Totals of 100 and 200 in a room of 150
  // give 0.5, so a child between 40 and 80 gets 60.
  const float growth = Clamp01((room - total.min) / (total.preferred - total.min));
  // Room of 300 against a preferred 200 leaves 100; weights of 1 and 3 then get 25 and 75.
  const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;
  // Flexible children use up the spare room, so alignment shifts the line only when there are
  // none.
  float start = Padding().Leading(axis) + (total.flexible > 0 ? 0 : spare * Alignment(axis));
  for (const Slot& slot : slots) {
    const float size = Lerp(slot.sizes.min, slot.sizes.preferred, growth) + slot.sizes.flexible * sparePerWeight;
    Fill(slot, axis, start, size);
    start += size + _spacing;
  }
}

std::vector<LineLayoutGroup::Slot> LineLayoutGroup::Slots(int axis) const {
  std::vector<Slot> slots;
  for (RectTransform* child : Members()) {
    LayoutSizes sizes{.flexible = 0};
    if (_controls[axis]) {
      sizes = LayoutRebuilder::Measure(*child, axis);
    } else {
      sizes.min = sizes.preferred = OwnSize(*child, axis);
    }
    // A size that a script has made no number would take every sibling's place with it.
    for (const auto size : {&LayoutSizes::min, &LayoutSizes::preferred, &LayoutSizes::flexible}) {
      if (!std::isfinite(sizes.*size)) sizes.*size = 0;
    }
    // Raises a weight to at least 1 but keeps a larger one, so a child with 3 still gets three
    // shares.
    if (_expands[axis]) sizes.flexible = std::max(1.0f, sizes.flexible);
    slots.push_back({child, sizes});
  }
  return slots;
}

LayoutSizes LineLayoutGroup::Total(std::span<const Slot> slots, int axis) const {
  const bool along = axis == _axis;
  const float gaps = along && !slots.empty() ? _spacing * static_cast<float>(slots.size() - 1) : 0;
  LayoutSizes total{gaps, gaps, 0};
  for (const Slot& slot : slots) {
    for (const auto size : {&LayoutSizes::min, &LayoutSizes::preferred, &LayoutSizes::flexible}) {
      // Sizes add up along the line, but across it the largest counts. Three children of 50 with
      // spacing 10 total 170 along and 50 across.
      total.*size = along ? total.*size + slot.sizes.*size : std::max(total.*size, slot.sizes.*size);
    }
  }
  return total;
}

void LineLayoutGroup::Fill(const Slot& slot, int axis, float start, float room) const {
  // A child that is not controlled keeps its size and is aligned within its slot: 60 in a slot of
  // 100, centred, starts 20 further in.
  const float size = _controls[axis] ? room : slot.sizes.preferred;
  Place(*slot.child, axis, start + (room - size) * Alignment(axis), size);
}

}  // namespace parlour
