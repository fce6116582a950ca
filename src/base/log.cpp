/*
 * Sends each message to stderr first, then to the handlers for any thread, and on the main thread
 * also to those of OnMainThread. Exceptions take the same path, with the script's stack when they
 * carry one.
 */
#include "base/log.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

#include "base/error.h"

namespace parlour {
namespace {

void Print(const LogMessage& message) {
  // Built whole and written with one call, so that messages of several threads do not mix within a
  // line.
  const std::string line = fmt::format("[{}] {}{}{}\n", LogTypeName(message.type), message.text,
                                       message.trace.empty() ? "" : "\n", message.trace);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Raise(const Signal<const LogMessage&>& signal, const LogMessage& message, bool& raising) {
  // A handler that logs comes back here; its message is printed but not raised again, which would
  // recurse without end.
  if (std::exchange(raising, true)) return;
  signal.ForEach([&](const auto& handler) { Guarded([&] { handler(message); }); });
  raising = false;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return {};
}

void Log::Write(LogType type, std::string_view text, std::string_view trace) {
  // Several threads can raise the first signal at once, so each needs its own flag. The second
  // flag is touched by the main thread alone.
  thread_local bool raisingAnyThread = false;
  static bool raisingMainThread = false;

  const LogMessage message{type, text, trace};
  Print(message);
  Raise(OnAnyThread(), message, raisingAnyThread);
  if (IsMainThread()) Raise(OnMainThread(), message, raisingMainThread);
}

void Log::Exception(const std::exception& error, LogType type) {
  const auto* scriptError = dynamic_cast<const ScriptError*>(&error);
  Write(type, error.what(), scriptError ? scriptError->Trace() : std::string_view());
}

// The two signals are never destroyed, so that the destructors of statics may still log.
Signal<const LogMessage&>& Log::OnAnyThread() {
  static auto& signal = *new Signal<const LogMessage&>;
  return signal;
}

Signal<const LogMessage&>& Log::OnMainThread() {
  static auto& signal = *new Signal<const LogMessage&>;
  return signal;
}

bool IsMainThread() {
  // On Linux the first thread's ID equals the process ID. The answer is kept for each thread,
  // which saves the system calls on later messages.
  thread_local const bool isMain = gettid() == getpid();
  return isMain;
}

}  // namespace parlour
