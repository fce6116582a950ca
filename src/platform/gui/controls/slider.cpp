#include "platform/gui/controls/slider.h"

#include "platform/gui/image.h"

namespace parlour {

void Slider::Describe(TypeBuilder<Slider, TrackControl>& type) {
  type.Property("fill", &Self::Fill, &Self::SetFill, kSaved | kScript)
      .Property("maxValue", &Self::MaxValue, &Self::SetMaxValue, kSaved | kScript)
      .Property("minValue", &Self::MinValue, &Self::SetMinValue, kSaved | kScript)
      .Property("wholeNumbers", &Self::WholeNumbers, &Self::SetWholeNumbers, kSaved | kScript)
      .Property("value", &Self::GetValue, &Self::SetValue, kSaved | kScript)
      .Property("normalizedValue", &Self::NormalizedValue, &Self::SetNormalizedValue, kScript)
      .Field("onValueChanged", &Self::onValueChanged, kSaved | kScript)
      .Method("SetValueSilently", &Self::SetValueSilently)
      .Names("value");
}

void Slider::SetValue(float value) {
  if (Change(_value, Allowed(value))) onValueChanged->Invoke(_value);
}

void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!Accepts(event)) return;
  const auto share = IsOnHandle(event) ? PointerShare(Handle(), event) : std::nullopt;
  _grip = share ? *share - NormalizedValue() : 0;
  if (!share) OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
  if (!Accepts(event)) return;
  if (const auto share = PointerShare(Handle() ? Handle() : Fill(), event)) SetNormalizedValue(Clamp01(*share - _grip));
}

void Slider::PlaceParts() {
  const float share = NormalizedValue();
  auto* image = _fill ? _fill->GetComponent<Image>() : nullptr;
  const bool filled = image && image->GetKind() == Image::Kind::Filled;
  if (filled) image->SetFillAmount(share);
  Span(Fill(), 0, filled ? 1 : share);
  Span(Handle(), share, share);
}

float Slider::Allowed(float value) const {
  // In this order not-a-number gives the lower end.
  const float clamped = std::min(std::max(std::min(_min, _max), value), std::max(_min, _max));
  return _wholeNumbers ? std::nearbyint(clamped) : clamped;
}

}  // namespace parlour
