#pragma once

#include "platform/gui/controls/track_control.h"

namespace parlour {

/// Its handle is dragged; a press beside the handle moves it a page toward the pointer.
class Scrollbar : public TrackControl {
  PARLOUR_CLASS(Scrollbar, TrackControl, "Engine.UI.Scrollbar");

  PARLOUR_EVENT(ChangeEvent, "Engine.UI.Scrollbar.ChangeEvent", float);

  /// From 0 to 1.
  float GetValue() const;
  void SetValue(float value);
  void SetValueSilently(float value) { Change(_value, Clamp01(value)); }
  /// The share of the track that the handle covers.
  float Size() const { return _size; }
  void SetSize(float size) { Change(_size, Clamp01(size)); }
  /// With 2 or more, how many values it can have.
  int StepCount() const { return _stepCount; }
  void SetStepCount(int count) { Change(_stepCount, count); }

  /// For its scroll view. It comes before onValueChanged, whose listeners scripts may remove.
  Signal<float>& Moved() { return _moved; }

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

  Ref<ChangeEvent> onValueChanged = New<ChangeEvent>();

 private:
  void PlaceParts() override { Span(Handle(), HandleStart(), HandleStart() + _size); }
  void Nudge(float sign) override;
  float HandleStart() const { return GetValue() * (1 - _size); }

  float _value = 0;
  float _size = 0.2f;
  int _stepCount = 0;
  /// How far along the track the pointer holds the handle from its start.
  float _grip = 0;
  Signal<float> _moved;
};

}  // namespace parlour
