#include "client/host/core/log_client_manager.h"

#include "base/files.h"
#include "base/utf.h"
#include "client/host/core/content_layout.h"
#include "platform/device/application.h"

namespace parlour {

LogClientManager& LogClientManager::GetInstance() {
  Log::Write(LogType::Log, Application::PersistentDataPath());
  static LogClientManager instance;
  return instance;
}

LogClientManager::LogClientManager()
    : filePath(fmt::format("{}/{}", Application::PersistentDataPath(), kClientLogFileName)) {
  Guarded([this] { CreatLogTxt(); });
  _messages = Log::OnAnyThread().Connect(
      [this](const LogMessage& message) { CaptureLogThread(message.text, message.trace, message.type); });
}

void LogClientManager::CreatLogTxt() {
  Log::Info("日志保存地址：{}", filePath);
  WriteFile(filePath, "\n");
  fileExit = true;
}

void LogClientManager::CaptureLogThread(std::string_view message, std::string_view /*trace*/, LogType type) {
  if (!fileExit) return;
  const std::string_view prefix = LogTypeName(type);
  const std::string line = fmt::format("{}{}{}\n", prefix, prefix.empty() ? "" : ":", DecodeUtf8(message));
  const std::lock_guard lock(_mutex);
  try {
    AppendToFile(filePath, line);
  } catch (const Error&) {
    // Logging this would only fail again.
  }
}

}  // namespace parlour
