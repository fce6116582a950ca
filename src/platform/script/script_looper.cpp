#include "platform/script/script_looper.h"

namespace parlour {

void ScriptLooper::Describe(TypeBuilder<ScriptLooper, ScriptComponent>&) {}

void ScriptLooper::LateUpdate() {
  Fire(&Beats::lateUpdate);
  // Scripts that allocate little would otherwise hold on to the objects they have dropped.
  if (state) state->StepGarbageCollector();
}

void ScriptLooper::Fire(Ref<FloatEvent> Beats::*beat) {
  if (state) (state->GetBeats().*beat)->RaiseGuarded(std::array{Box(GameTime::Delta())});
}

}  // namespace parlour
