#pragma once

#include <optional>

#include "base/log.h"
#include "platform/meta/describe.h"

namespace parlour {

PARLOUR_ENUM(LogType, "Engine.LogType", {"Error", Error}, {"Assert", Assert}, {"Warning", Warning}, {"Log", Log},
             {"Exception", Exception});

/// The running app: its folders, which any thread may ask for, and its life.
class Application {
  PARLOUR_STATIC_CLASS(Application, "Engine.Application");

  /// Of the platform itself, whatever app it runs.
  static constexpr const char* kRuntimeVersion = "1.0";

  /// Absolute paths without a final "/". Set before the first frame.
  static void SetFolders(std::string application, std::string persistentData);
  /// The application folder, which is only read.
  static const std::string& DataPath();
  /// The folder of the files packaged with the app as they are.
  static std::string PackagedDataPath() { return DataPath() + "/assets"; }
  static const std::string& PersistentDataPath();
  /// The folder in the persistent data folder that the embedded browser keeps its data in.
  static constexpr std::string_view kBrowserDataFolder = "browser";

  /// The build setting "platform"; "Android" without it.
  static std::string Platform();

  /// Ends the app after this frame. The process exits with the status, 0 unless given, so that a run that a script
  /// judges can tell a caller how it went.
  static void Quit(std::optional<int> exitStatus);
  static constexpr int kMaxExitStatus = 255;
};

}  // namespace parlour
