/*
 * Moves a value between a start read through the getter and a stored end. The way is fixed once,
 * by From or else by the first Show, so relative and shortest-turn settings must be made before
 * that.
 */
#include "platform/motion/value_tween.h"

namespace parlour {

ValueTween::ValueTween(Object* subject, Getter get, Setter set, Vector4 end, float duration)
    : Tween(subject, duration, Ease::OutQuad), _get(std::move(get)), _set(std::move(set)), _end(end) {}

Tween& ValueTween::From() {
  // A second swap would undo the first, so a fixed way is left alone.
  if (_start || !IsAlive()) return *this;
  Vector4& start = FixWay();
  std::swap(start, _end);
  Write(start);
  return *this;
}

Tween& ValueTween::SetRelative() {
  _relative = true;
  return *this;
}

Tween& ValueTween::SetSnapping(bool snapping) {
  _snapping = snapping;
  return *this;
}

ValueTween& ValueTween::SetDetour(Detour detour) {
  _detour = std::move(detour);
  return *this;
}

ValueTween& ValueTween::SetShortestTurn(bool shortest) {
  _shortestTurn = shortest;
  return *this;
}

void ValueTween::Show(std::optional<float> share) {
  const Vector4 start = _start ? *_start : FixWay();
  const float t = share.value_or(0);
  // At 1 the end is taken as it is, free of rounding in the interpolation.
  const Vector4 straight = t == 1 ? _end : Lerp(start, _end, t);
  Write(_detour ? straight + _detour(t) : straight);
}

Vector4& ValueTween::FixWay() {
  Vector4& start = _start.emplace(_get());
  if (_relative) {
    _end += start;
  } else if (_shortestTurn) {
    // From 350 to 10 the difference is -340, which rounds to -1 turn, so the end becomes 370 and
    // the angle moves by 20.
    for (int i = 0; i != _end.length(); ++i) _end[i] -= std::nearbyint((_end[i] - start[i]) / 360) * 360;
  }
  return start;
}

}  // namespace parlour
