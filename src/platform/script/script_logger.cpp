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
      .Names("message")
      .Static("Warning", &Write<LogType::Warning>)
      .Names("message")
      .Static("Error", &Write<LogType::Error>)
      .Names("message")
      .Static("Assert", &Write<LogType::Assert>)
      .Names("message")
      .Static("Exception", &Write<LogType::Exception>)
      .Names("message");
}

}  // namespace parlour
