#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "base/signal.h"

namespace parlour {

enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view LogTypeName(LogType type);

struct LogMessage {
  LogType type;
  std::string_view text;
  std::string_view trace;
};

/// The process's log. Usable from any thread; never throws.
class Log {
 public:
  static void Write(LogType type, std::string_view text, std::string_view trace = {});
  /// Logs what `error` says, with its script trace when it has one.
  static void Exception(const std::exception& error, LogType type = LogType::Exception);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  /// Raised on the thread that logs, for every message.
  static Signal<const LogMessage&>& OnAnyThread();
  /// Raised for the messages logged on the main thread, except those that its own handlers log.
  static Signal<const LogMessage&>& OnMainThread();
};

/// Runs `work`, logging what it throws as `type`. False when it threw.
template <class Work>
bool Guarded(Work&& work, LogType type = LogType::Exception) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error, type);
    return false;
  }
}

bool IsMainThread();

}  // namespace parlour
