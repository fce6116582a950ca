/*
 * Keeps the keys of a curve in order of time and works out its value at any time. Keys come in
 * through SetKeys, which the constructor also uses, and through AddKey. Both refuse a null key or
 * a time that is not finite, and both leave the list sorted, which the binary searches in AddKey
 * and Evaluate rely on. Evaluate finds the keys on either side of a time and leaves the cubic to
 * Between.
 */
#include "platform/motion/animation_curve.h"

#include <algorithm>

namespace parlour {
namespace {

float TimeOf(const Ref<CurveKey>& key) { return key->time; }

void CheckKey(const Ref<CurveKey>& key) {
  if (!key || !std::isfinite(key->time)) throw Error("every key of a curve needs a finite time");
}

// A cubic Hermite curve: a smooth step between the two values, plus a slope term that is 0 at both
// keys. Evaluate calls it only with from.time <= time < to.time, so `span` is above 0 even when
// keys share a time.
float Between(const CurveKey& from, const CurveKey& to, float time) {
  if (!std::isfinite(from.outSlope) || !std::isfinite(to.inSlope)) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

}  // namespace

void CurveKey::Describe(TypeBuilder<CurveKey, Object>& type) {
  constexpr unsigned kFixed = kSaved | kScript | kReadOnly;
  type.Constructor<float, float>()
      .Names("time, value")
      .Constructor<float, float, float, float>()
      .Names("time, value, inSlope, outSlope")
      .Field("time", &CurveKey::time, kFixed)
      .Field("value", &CurveKey::value, kFixed)
      .Field("inSlope", &CurveKey::inSlope, kFixed)
      .Field("outSlope", &CurveKey::outSlope, kFixed);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve, Object>& type) {
  type.Constructor<>()
      .Constructor<const std::vector<Ref<CurveKey>>&>()
      .Names("keys")
      .Static("Linear", &AnimationCurve::Linear)
      .Names("startTime, startValue, endTime, endValue")
      .Static("EaseInOut", &AnimationCurve::EaseInOut)
      .Names("startTime, startValue, endTime, endValue")
      .Property("keys", &AnimationCurve::Keys, &AnimationCurve::SetKeys, kSaved | kScript | kShorthand)
      .Property("length", [](const AnimationCurve& self) { return self._keys.size(); })
      .Property("duration", &AnimationCurve::Duration)
      .Method("AddKey", &AnimationCurve::AddKey)
      .Names("key")
      .Method("AddKey",
              [](AnimationCurve& self, float time, float value) { return self.AddKey(*New<CurveKey>(time, value)); })
      .Names("time, value")
      .Method("RemoveKey", &AnimationCurve::RemoveKey)
      .Names("index")
      .Method("Evaluate", &AnimationCurve::Evaluate)
      .Names("time");
}

// With the line's own slope at both keys the cubic is that line. From (0, 0) to (2, 10) the slope
// is 5; at time 0.5 the smooth step gives 1.5625 and the slope term 0.9375, together 2.5.
Ref<AnimationCurve> AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = (endValue - startValue) / (endTime - startTime);
  return New<AnimationCurve>(
      std::vector{New<CurveKey>(startTime, startValue, slope, slope), New<CurveKey>(endTime, endValue, slope, slope)});
}

// The slopes stay 0, which leaves the smooth step alone: a quarter of the time makes 0.15625 of
// the change.
Ref<AnimationCurve> AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return New<AnimationCurve>(std::vector{New<CurveKey>(startTime, startValue), New<CurveKey>(endTime, endValue)});
}

void AnimationCurve::SetKeys(std::vector<Ref<CurveKey>> keys) {
  std::ranges::for_each(keys, CheckKey);
  // Stable, so keys at the same time keep their given order. The curve jumps there, and at that
  // very time Evaluate starts from the last of them.
  std::ranges::stable_sort(keys, {}, TimeOf);
  _keys = std::move(keys);
}

int AnimationCurve::AddKey(CurveKey& key) {
  CheckKey(&key);
  auto place = std::ranges::lower_bound(_keys, key.time, {}, TimeOf);
  // Inserting may move the list, so `place` becomes the iterator that emplace returns.
  if (place == _keys.end() || TimeOf(*place) != key.time) place = _keys.emplace(place);
  *place = &key;
  return static_cast<int>(place - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, TimeOf);
  if (next == _keys.begin()) return _keys.front()->value;
  if (next == _keys.end()) return _keys.back()->value;
  return Between(*next[-1], **next, time);
}

}  // namespace parlour
