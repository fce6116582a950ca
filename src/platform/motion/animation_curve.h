#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// A point of a curve, with the slopes at which the curve arrives and leaves. It does not change once it is in a curve.
class CurveKey final : public Object {
  PARLOUR_CLASS(CurveKey, Object, "Engine.CurveKey");

  explicit CurveKey(float time = 0, float value = 0, float inSlope = 0, float outSlope = 0)
      : time(time), value(value), inSlope(inSlope), outSlope(outSlope) {}

  float time, value, inSlope, outSlope;
};

/// A value over time: cubic between its keys, and level before the first and after the last. Next to an infinite slope
/// it keeps the earlier key's value. A template gives it as the list of its keys.
class AnimationCurve final : public Object {
  PARLOUR_CLASS(AnimationCurve, Object, "Engine.AnimationCurve");

  explicit AnimationCurve(const std::vector<Ref<CurveKey>>& keys = {}) { SetKeys(keys); }
  static Ref<AnimationCurve> Linear(float startTime, float startValue, float endTime, float endValue);
  static Ref<AnimationCurve> EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// In the order of their times.
  std::vector<Ref<CurveKey>> Keys() const { return _keys; }
  /// Throws for a missing key, and for a time that is not finite.
  void SetKeys(std::vector<Ref<CurveKey>> keys);
  /// Takes the place of a key at the same time. Returns its index.
  int AddKey(CurveKey& key);
  void RemoveKey(int index) { _keys.erase(_keys.begin() + CheckIndex(index, _keys.size())); }
  /// The time of the last key.
  float Duration() const { return _keys.empty() ? 0 : _keys.back()->time; }

  /// 0 without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Ref<CurveKey>> _keys;
};

}  // namespace parlour
