#pragma once

namespace parlour {

class ScriptComponent;
class ScriptState;

/// Gives the scripts the global Routine. Their routines run on `host`, and end with it or with the state.
void AddScriptRoutines(ScriptState& state, ScriptComponent& host);

}  // namespace parlour
