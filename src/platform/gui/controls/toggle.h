#pragma once

#include "platform/gui/controls/selectable.h"

namespace parlour {

class Toggle;

/// Lets only one of its live toggles be on.
class ToggleGroup : public UiBehaviour {
  PARLOUR_CLASS(ToggleGroup, UiBehaviour, "Engine.UI.ToggleGroup");

  /// The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  /// Whatever `allowSwitchOff` says.
  void SwitchAllOff();

  /// Whether the toggle that is on can be switched off by itself.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  void SwitchOffAllBut(const Toggle* kept, bool notify);

  std::vector<Ref<Toggle>> _toggles;
};

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
  PARLOUR_CLASS(Toggle, Selectable, "Engine.UI.Toggle");

  PARLOUR_EVENT(ChangeEvent, "Engine.UI.Toggle.ChangeEvent", bool);

  bool IsOn() const { return _on; }
  /// The others of its group go off, and say so, before it says that it is on.
  void SetOn(bool on) { Switch(on, true); }
  void SetOnSilently(bool on) { Switch(on, false); }
  /// What shows while it is on.
  Graphic* Checkmark() const { return _checkmark.Get(); }
  void SetCheckmark(Ref<Graphic> graphic);
  ToggleGroup* Group() const { return _group.Get(); }
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(EventData& event) override;

  Ref<ChangeEvent> onValueChanged = New<ChangeEvent>();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;

  void Switch(bool on, bool notify);
  /// Does not ask the group for leave.
  void Store(bool on, bool notify);
  bool IsGrouped() const { return IsLive() && _group && _group->Enabled(); }
  void JoinGroup();
  void LeaveGroup();
  void ShowCheckmark(float seconds);

  bool _on = false;
  Ref<Graphic> _checkmark;
  Ref<ToggleGroup> _group;
  TintFade _checkmarkFade;
};

}  // namespace parlour
