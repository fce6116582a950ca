#pragma once

#include "platform/scene/script_component.h"
#include "platform/script/script_state.h"

namespace parlour {

/// Fires the beats of a script state. A listener's error is logged, and the next listener still runs.
class ScriptLooper final : public ScriptComponent {
  PARLOUR_CLASS(ScriptLooper, ScriptComponent, "Binding.Looper");

  Ref<ScriptState> state;

 private:
  void FixedUpdate() override { Fire(&Beats::fixedUpdate); }
  void Update() override { Fire(&Beats::update); }
  void LateUpdate() override;
  void Fire(Ref<FloatEvent> Beats::*beat);
};

}  // namespace parlour
