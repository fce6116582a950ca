#pragma once

#include <mutex>
#include <string>

#include "base/log.h"

namespace parlour {

/// Mirrors the log into "LogRecord.text" in the persistent data folder, from its start to the end of the run.
class LogClientManager {
 public:
  /// Starts it on the first call. Main thread only.
  static LogClientManager& GetInstance();

  /// Appends one line, on any thread. A line that cannot be written is lost without a word.
  void CaptureLogThread(std::string_view message, std::string_view trace, LogType type);

 private:
  LogClientManager();
  void CreatLogTxt();

  const std::string filePath;
  bool fileExit = false;
  std::mutex _mutex;
  Connection _messages;
};

}  // namespace parlour
