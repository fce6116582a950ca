#include "platform/script/script_routines.h"

#include "platform/scene/script_component.h"
#include "platform/script/script_state.h"

namespace parlour {
namespace {

constexpr std::string_view kSource =
#include "routines.lua.inc"
    ;

Routine Drive(Ref<Function> resume) {
  while (resume) {
    const Value wait = resume->Call();
    if (wait.IsNone()) break;
    if (const auto* seconds = wait.If<double>()) {
      co_await Seconds(static_cast<float>(*seconds));
    } else if (const auto* moment = wait.If<std::string>()) {
      const Wait next = *moment == "end of frame" ? EndOfFrame() : NextFrame();
      co_await next;
    } else {
      const auto work = Unbox<Ref<Resumable>>(wait);
      co_await work;
    }
  }
}

}  // namespace

void AddScriptRoutines(ScriptState& state, ScriptComponent& host) {
  const Callback<Ref<Coroutine>(Function&)> startDriver = [host = Ref(&host)](Function& resume) {
    return host->StartRoutine(Drive(&resume));
  };
  state.RunText(kSource, "routines", Box(startDriver));
}

}  // namespace parlour
