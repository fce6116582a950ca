#pragma once

#include <vector>

#include "platform/meta/describe.h"

namespace parlour {

class GradientKey final : public Object {
  PARLOUR_CLASS(GradientKey, Object, "Engine.GradientKey");

  explicit GradientKey(Color color = Color::White(), float time = 0) : color(color), time(time) {}

  Color color;
  float time;
};

/// Colours along a way from 0 to 1: blended between its keys, and level before the first and after the last.
class ColorGradient final : public Object {
  PARLOUR_CLASS(ColorGradient, Object, "Engine.ColorGradient");

  /// In the order of their times.
  std::vector<Ref<GradientKey>> Keys() const { return _keys; }
  /// Throws for a missing key, and for a time that is not finite.
  void SetKeys(std::vector<Ref<GradientKey>> keys);
  /// White without keys.
  Color Evaluate(float time) const;

 private:
  std::vector<Ref<GradientKey>> _keys{New<GradientKey>(Color::White(), 0.0f), New<GradientKey>(Color::White(), 1.0f)};
};

}  // namespace parlour
