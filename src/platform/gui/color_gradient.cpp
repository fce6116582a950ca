/*
 * Keeps gradient keys sorted by time and blends between the two neighbours of a given time.
 */
#include "platform/gui/color_gradient.h"

#include <algorithm>
#include <cmath>

namespace parlour {

void GradientKey::Describe(TypeBuilder<GradientKey, Object>& type) {
  type.Constructor<Color, float>()
      .Names("color, time")
      .Field("color", &Self::color, kSaved | kScript | kReadOnly)
      .Field("time", &Self::time, kSaved | kScript | kReadOnly);
}

void ColorGradient::Describe(TypeBuilder<ColorGradient, Object>& type) {
  type.Constructor<>()
      .Property("keys", &Self::Keys, &Self::SetKeys, kSaved | kScript)
      .Method("Evaluate", &Self::Evaluate)
      .Names("time");
}

void ColorGradient::SetKeys(std::vector<Ref<GradientKey>> keys) {
  // The times are checked before `_keys` changes, so a throw leaves the old keys in place.
  for (const Ref<GradientKey>& key : keys) {
    if (!std::isfinite(key->time)) throw Error("the time of a gradient's key must be finite");
  }
  // The stable sort keeps keys with equal times in their given order, which makes a sharp step
  // there.
  std::ranges::stable_sort(keys, {}, [](const Ref<GradientKey>& key) { return key->time; });
  _keys = std::move(keys);
}

Color ColorGradient::Evaluate(float time) const {
  if (_keys.empty()) return Color::White();
  // With keys at 0 and 1, a time of 0.25 finds the second key and blends by 0.25. The key found is
  // strictly later than `time` and the one before it is not, so the divisor below is above zero.
  const auto next = std::ranges::find_if(_keys, [&](const Ref<GradientKey>& key) { return key->time > time; });
  if (next == _keys.begin()) return _keys.front()->color;
  if (next == _keys.end()) return _keys.back()->color;
  const GradientKey &from = *next[-1], &to = **next;
  return Lerp(from.color, to.color, (time - from.time) / (to.time - from.time));
}

}  // namespace parlour
