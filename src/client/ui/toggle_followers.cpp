/*
 * Lets other objects follow a Toggle: ToggleCtrl picks a named look for its state, and
 * ToggleObjects switches two lists of objects. Both listen to the toggle from Wake on, and the
 * listeners test `self` because the component may be gone when an event comes.
 */
#include "client/ui/toggle_followers.h"

namespace parlour {
namespace {

// Takes a copy, so the loop holds even if switching an object changes the component's own list.
void SetAllActive(std::vector<Ref<SceneObject>> objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

void ToggleCtrl::Describe(TypeBuilder<ToggleCtrl, ScriptComponent>& type) {
  type.Method("SetEnable", &Self::SetEnable).Names("enabled").Method("SetIsOn", &Self::SetIsOn).Names("on");
}

void ToggleCtrl::SetEnable(bool enabled) {
  FindParts();
  m_toggle->SetEnabled(enabled);
  ShowLook();
}

void ToggleCtrl::SetIsOn(bool on) {
  FindParts();
  m_toggle->SetOn(on);
  ShowLook();
}

void ToggleCtrl::Wake() {
  FindParts();
  m_toggle->onValueChanged->AddListener([self = Ref(this)](bool) {
    if (self) self->ShowLook();
  });
}

// Scripts may set it up before its object has ever been active.
void ToggleCtrl::FindParts() {
  if (!m_toggle) m_toggle = GetComponent<Toggle>();
  if (!m_uiStateSwitcher) m_uiStateSwitcher = GetComponent<UIStateSwitcher>();
}

// Being disabled goes before being on: a disabled toggle that is on shows "disable".
void ToggleCtrl::ShowLook() {
  if (!m_toggle || !m_uiStateSwitcher) return;
  m_uiStateSwitcher->SwitchState(!m_toggle->Enabled() ? "disable" : m_toggle->IsOn() ? "isOn" : "isOff");
}

void ToggleObjects::Describe(TypeBuilder<ToggleObjects, ScriptComponent>& type) {
  type.Field("activeList", &Self::activeList, kSaved).Field("deactiveList", &Self::deactiveList, kSaved);
}

void ToggleObjects::Wake() {
  const Ref toggle = GetComponent<Toggle>();
  toggle->onValueChanged->AddListener([self = Ref(this)](bool on) {
    if (self) self->Show(on);
  });
  Show(toggle->IsOn());
}

// An object in both lists ends up with the state of `deactiveList`, which is set last.
void ToggleObjects::Show(bool on) {
  if (!Enabled()) return;
  SetAllActive(activeList, on);
  SetAllActive(deactiveList, !on);
}

}  // namespace parlour
