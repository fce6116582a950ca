/*
 * Sizes a rectangle to the minimum or preferred size that LayoutRebuilder measures for it, one
 * axis at a time.
 */
#include "platform/gui/layout/content_size_fitter.h"

namespace parlour {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter, UiBehaviour>& type) {
  type.Property("horizontalFit", &Self::HorizontalFit, &Self::SetHorizontalFit, kSaved | kScript)
      .Property("verticalFit", &Self::VerticalFit, &Self::SetVerticalFit, kSaved | kScript);
}

std::optional<float> ContentSizeFitter::FittedSize(int axis) const {
  if (_modes[axis] == FitMode::Unconstrained) return std::nullopt;
  const LayoutSizes sizes = LayoutRebuilder::Measure(GetRectTransform(), axis);
  return _modes[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
}

void ContentSizeFitter::Fit(int axis) {
  const auto fitted = FittedSize(axis);
  if (!fitted) return;
  RectTransform& rect = GetRectTransform();
  Vector2 delta = rect.SizeDelta();
  // The size less the delta is what the anchors span, which must be taken off. At size 300 and
  // delta 50 they span 250, so a fitted 120 needs a delta of -130.
  delta[axis] = *fitted - (rect.Size()[axis] - delta[axis]);
  rect.SetSizeDelta(delta);
}

}  // namespace parlour
