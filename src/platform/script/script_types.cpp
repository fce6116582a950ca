/*
 * Hands out the three script-facing types of this folder as one TypeList.
 */
#include "platform/script/script_types.h"

#include "platform/script/script_client.h"
#include "platform/script/script_logger.h"

namespace parlour {

TypeList ScriptTypes() { return kTypeList<ScriptClient, ScriptState, ScriptLogger>; }

}  // namespace parlour
