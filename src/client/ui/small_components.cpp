/*
 * Three small script components: an action that runs once after a delay, a material value written
 * on each update, and a pass at the start that makes texts take pointers.
 */
#include "client/ui/small_components.h"

#include "base/log.h"
#include "platform/gui/text/text.h"

namespace parlour {

void Delay::Describe(TypeBuilder<Delay, ScriptComponent>& type) {
  type.Field("Time", &Self::Time, kSaved | kScript).Field("action", &Self::action, kScript);
}

void Delay::OnEnable() {
  if (action) RunAction();
}

void Delay::Update() {
  if (!action) return;
  // Time counts only while an action is pending.
  _time += GameTime::Delta();
  if (_time > Time) RunAction();
}

void Delay::RunAction() {
  _time = 0;
  // The action is taken out of the field before it runs, so the field is already empty if the
  // action disables or enables this component.
  Guarded(std::exchange(action, nullptr));
  // What the action has set is dropped too.
  action = nullptr;
}

void ChangeMaterial::Describe(TypeBuilder<ChangeMaterial, ScriptComponent>& type) {
  type.Field("fBlur", &Self::fBlur, kSaved | kScript).Field("img", &Self::img, kSaved | kScript);
}

void ChangeMaterial::Update() {
  if (Material* material = img ? img->GetMaterial() : nullptr) material->SetFloat("_Size", fBlur);
}

void EditModeChangeObj::Start() {
  Log::Error("----------RunInEditMode----------");
  for (Text* text : Owner().GetComponentsInChildren<Text>(true)) text->raycastTarget = true;
}

}  // namespace parlour
