#pragma once

#include "platform/gui/layout/layout_rebuilder.h"

namespace parlour {

/// Gives its object the size that the object asks for.
class ContentSizeFitter : public LayoutBehaviour {
  PARLOUR_CLASS(ContentSizeFitter, UiBehaviour, "Engine.UI.ContentSizeFitter");

  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode HorizontalFit() const { return _modes[0]; }
  void SetHorizontalFit(FitMode mode) { Change(_modes[0], mode); }
  FitMode VerticalFit() const { return _modes[1]; }
  void SetVerticalFit(FitMode mode) { Change(_modes[1], mode); }

  /// Nothing along an axis that it leaves alone.
  std::optional<float> FittedSize(int axis) const;
  void Fit(int axis);

 private:
  void OnRectChanged() override { MarkDirty(); }

  std::array<FitMode, 2> _modes{};
};

PARLOUR_ENUM(ContentSizeFitter::FitMode, "Engine.UI.ContentSizeFitter.FitMode", {"Unconstrained", Unconstrained},
             {"MinSize", MinSize}, {"PreferredSize", PreferredSize});

}  // namespace parlour
