/*
 * Sorts log messages into problems and the rest as they come, from whatever thread, and reports
 * problems left at destruction as test failures.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace parlour {

// The connection is the last member, so listening starts once the mutex and lists exist.
LogCapture::LogCapture()
    : _connection(Log::OnAnyThread().Connect([this](const LogMessage& message) {
        const std::lock_guard lock(_mutex);
        const bool isProblem = message.type != LogType::Log && message.type != LogType::Warning;
        (isProblem ? _problems : _messages).emplace_back(message.text);
      })) {}

LogCapture::~LogCapture() {
  for (const std::string& problem : TakeProblems()) ADD_FAILURE() << "logged: " << problem;
}

std::vector<std::string> LogCapture::TakeProblems() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_problems, {});
}

std::vector<std::string> LogCapture::TakeMessages() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_messages, {});
}

}  // namespace parlour
