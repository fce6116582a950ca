#pragma once

#include "platform/gui/controls/track_control.h"

namespace parlour {

class Slider : public TrackControl {
  PARLOUR_CLASS(Slider, TrackControl, "Engine.UI.Slider");

  PARLOUR_EVENT(ChangeEvent, "Engine.UI.Slider.ChangeEvent", float);

  /// Kept within the range.
  float GetValue() const { return _value; }
  void SetValue(float value);
  void SetValueSilently(float value) { Change(_value, Allowed(value)); }
  /// From 0 at the minimum to 1 at the maximum.
  float NormalizedValue() const { return Clamp01((_value - _min) / (_max - _min)); }
  void SetNormalizedValue(float share) { SetValue(Lerp(_min, _max, share)); }

  float MinValue() const { return _min; }
  void SetMinValue(float value) { ChangeRange(_min, value); }
  float MaxValue() const { return _max; }
  void SetMaxValue(float value) { ChangeRange(_max, value); }
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole) { ChangeRange(_wholeNumbers, whole); }
  /// Stretched from the start of its parent to the value; a filled image on it is filled that far instead.
  RectTransform* Fill() const { return _fill.Get(); }
  void SetFill(Ref<RectTransform> fill) { Change(_fill, std::move(fill)); }

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

  Ref<ChangeEvent> onValueChanged = New<ChangeEvent>();

 private:
  void PlaceParts() override;
  void Nudge(float sign) override { SetValue(_value + sign * (_wholeNumbers ? 1 : (_max - _min) / 10)); }
  float Allowed(float value) const;

  template <class T>
  void ChangeRange(T& setting, T value) {
    if (Change(setting, value)) SetValue(_value);
  }

  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  Ref<RectTransform> _fill;
  /// How far along the track the pointer holds the handle from the value.
  float _grip = 0;
};

}  // namespace parlour
