#pragma once

#include "client/ui/ui_state_switcher.h"
#include "platform/gui/controls/toggle.h"

namespace parlour {

/// Has the switcher on its object show the look "disable", "isOn" or "isOff" for the toggle there.
class ToggleCtrl final : public ScriptComponent {
  PARLOUR_CLASS(ToggleCtrl, ScriptComponent, "ToggleCtrl");

  void SetEnable(bool enabled);
  void SetIsOn(bool on);

 private:
  void Wake() override;
  void Start() override { ShowLook(); }
  void FindParts();
  void ShowLook();

  Ref<Toggle> m_toggle;
  Ref<UIStateSwitcher> m_uiStateSwitcher;
};

/// Shows some objects while the toggle on its object is on, and others while it is off.
class ToggleObjects final : public ScriptComponent {
  PARLOUR_CLASS(ToggleObjects, ScriptComponent, "ToggleObjects");

  std::vector<Ref<SceneObject>> activeList;
  std::vector<Ref<SceneObject>> deactiveList;

 private:
  void Wake() override;
  void Show(bool on);
};

}  // namespace parlour
