#include "platform/script/script_logger.h"

#include "base/log.h"

namespace parlour {
namespace {

template <LogType type>
void Write(const Value& message) {
  Log::Write(type, message.ToString());
}

}  // namespace

void ScriptLogger::Describe(TypeBuilder<ScriptLogger>& type) {
  type.Static("Log", &Write<LogType::Log>)
      .Static("Warning", &Write<LogType::Warning>)
      .Static("Error", &Write<LogType::Error>)
      .Static("Assert", &Write<LogType::Assert>)
      .Static("Exception", &Write<LogType::Exception>);
}

}  // namespace parlour
