/*
 * Registers the properties of a layout element, splitting its three size vectors into separate
 * width and height numbers.
 */
#include "platform/gui/layout/layout_element.h"

namespace parlour {

// The vector and the axis are template arguments, so the accessors need no captures. Writing goes
// through Change, so a new value marks the layout dirty and an equal one does not.
template <Vector2 LayoutElement::*size, int axis>
void LayoutElement::DescribeSize(TypeBuilder<LayoutElement, UiBehaviour>& type, std::string_view name) {
  type.Property(
      name, [](const Self& self) { return (self.*size)[axis]; },
      [](Self& self, float value) { self.Change((self.*size)[axis], value); }, kSaved | kScript);
}

void LayoutElement::Describe(TypeBuilder<LayoutElement, UiBehaviour>& type) {
  DescribeSize<&Self::_min, 0>(type, "minWidth");
  DescribeSize<&Self::_min, 1>(type, "minHeight");
  DescribeSize<&Self::_preferred, 0>(type, "preferredWidth");
  DescribeSize<&Self::_preferred, 1>(type, "preferredHeight");
  DescribeSize<&Self::_flexible, 0>(type, "flexibleWidth");
  DescribeSize<&Self::_flexible, 1>(type, "flexibleHeight");
  type.Property("ignoreLayout", &Self::IgnoresLayout, &Self::SetIgnoreLayout, kSaved | kScript)
      .Property("priority", &Self::LayoutPriority, &Self::SetLayoutPriority, kSaved | kScript);
}

}  // namespace parlour
