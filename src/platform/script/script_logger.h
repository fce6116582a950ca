#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// The log, as scripts write to it.
class ScriptLogger {
  PARLOUR_STATIC_CLASS(ScriptLogger, "Logger");
};

}  // namespace parlour
