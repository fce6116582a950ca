/*
 * Keeps a value from 0 to 1 and changes it by dragging, paging and nudging, all through SetValue,
 * which notifies. The stored value stays unrounded; GetValue rounds it to the steps, so changing
 * their count loses nothing.
 */
#include "platform/gui/controls/scrollbar.h"

namespace parlour {

void Scrollbar::Describe(TypeBuilder<Scrollbar, TrackControl>& type) {
  type.Property("size", &Self::Size, &Self::SetSize, kSaved | kScript)
      .Property("stepCount", &Self::StepCount, &Self::SetStepCount, kSaved | kScript)
      .Property("value", &Self::GetValue, &Self::SetValue, kSaved | kScript)
      .Field("onValueChanged", &Self::onValueChanged, kSaved | kScript)
      .Method("SetValueSilently", &Self::SetValueSilently)
      .Names("value");
}

float Scrollbar::GetValue() const {
  if (_stepCount < 2) return _value;
  const auto gaps = static_cast<float>(_stepCount - 1);
  return std::nearbyint(_value * gaps) / gaps;
}

void Scrollbar::SetValue(float value) {
  const float before = GetValue();
  SetValueSilently(value);
  // Compares rounded values: with five steps, going from 0.3 to 0.35 stays at 0.25 and tells
  // nobody.
  if (GetValue() == before) return;
  _moved.Emit(GetValue());
  onValueChanged->Invoke(GetValue());
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  const auto share = Accepts(event) ? PointerShare(Handle(), event) : std::nullopt;
  if (!share || _size == 1) return;
  if (IsOnHandle(event)) {
    _grip = *share - HandleStart();
  } else {
    _grip = _size / 2;
    // The handle travels only the uncovered part of the track, so a size of 0.2 makes a page 0.2 /
    // 0.8, or 0.25 of the value.
    SetValue(GetValue() + std::copysign(_size / (1 - _size), *share - HandleStart()));
  }
}

void Scrollbar::OnDrag(PointerEventData& event) {
  const auto share = Accepts(event) ? PointerShare(Handle(), event) : std::nullopt;
  if (share && _size < 1) SetValue((*share - _grip) / (1 - _size));
}

void Scrollbar::Nudge(float sign) {
  SetValue(GetValue() + sign / static_cast<float>(_stepCount < 2 ? 10 : _stepCount - 1));
}

}  // namespace parlour
