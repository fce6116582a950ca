#include "platform/gui/controls/toggle.h"

#include <algorithm>

namespace parlour {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup, UiBehaviour>& type) {
  type.Field("allowSwitchOff", &Self::allowSwitchOff, kSaved | kScript)
      .Property("activeToggle", &Self::ActiveToggle)
      .Method("SwitchAllOff", &Self::SwitchAllOff);
}

Toggle* ToggleGroup::ActiveToggle() const {
  const auto found = std::ranges::find_if(_toggles, [](const Ref<Toggle>& each) { return each && each->IsOn(); });
  return found == _toggles.end() ? nullptr : found->Get();
}

void ToggleGroup::SwitchAllOff() { SwitchOffAllBut(nullptr, true); }

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
  for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
    // A listener may have chosen yet another toggle.
    if (kept && !kept->IsOn()) return;
    if (toggle && toggle != kept) Guarded([&] { toggle->Store(false, notify); });
  }
}

void Toggle::Describe(TypeBuilder<Toggle, Selectable>& type) {
  type.Property("isOn", &Self::IsOn, &Self::SetOn, kSaved | kScript)
      .Property("checkmark", &Self::Checkmark, &Self::SetCheckmark, kSaved | kScript)
      .Property("group", &Self::Group, &Self::SetGroup, kSaved | kScript)
      .Field("onValueChanged", &Self::onValueChanged, kSaved | kScript)
      .Method("SetOnSilently", &Self::SetOnSilently)
      .Names("on");
}

void Toggle::SetCheckmark(Ref<Graphic> graphic) {
  _checkmark = std::move(graphic);
  ShowCheckmark(0);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  LeaveGroup();
  _group = std::move(group);
  JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) SetOn(!_on);
}

void Toggle::OnSubmit(EventData&) {
  if (IsUsable()) SetOn(!_on);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheckmark(0);
  JoinGroup();
}

void Toggle::OnDisable() {
  LeaveGroup();
  Selectable::OnDisable();
}

void Toggle::Switch(bool on, bool notify) {
  if (on || !IsGrouped() || _group->allowSwitchOff) Store(on, notify);
}

void Toggle::Store(bool on, bool notify) {
  if (std::exchange(_on, on) == on) return;
  ShowCheckmark(IsLive() ? fadeSeconds : 0);
  if (on && IsGrouped()) _group->SwitchOffAllBut(this, notify);
  if (notify && _on == on && !IsDestroyed()) onValueChanged->Invoke(on);
}

void Toggle::JoinGroup() {
  if (!IsLive() || !_group) return;
  _group->_toggles.push_back(this);
  if (_on && IsGrouped()) _group->SwitchOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
  if (_group) std::erase(_group->_toggles, this);
}

void Toggle::ShowCheckmark(float seconds) {
  _checkmarkFade.To(Checkmark(), Color::White().WithAlpha(_on ? 1 : 0), seconds);
}

}  // namespace parlour
