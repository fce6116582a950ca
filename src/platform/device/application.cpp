/*
 * Presents the running app to scripts, passing most requests on to World, DeviceInfo and
 * BuildSettings. What it keeps itself is the two folders and the log event. The folder getters
 * return references to the strings without a lock, so SetFolders has to be done before other
 * threads ask.
 */
#include "platform/device/application.h"

#include "platform/device/build_settings.h"
#include "platform/device/device_info.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

std::string applicationFolder;
std::string persistentDataFolder;

/// The log's main-thread event as scripts have it: (message, stack trace, type).
EventBase& LogEvent() {
  // Made on the first call and kept for the life of the process, so the log is connected once
  // however often scripts ask. The event comes before the connection because the handler uses it.
  static const auto event = New<Event<std::string_view, std::string_view, LogType>>();
  static const Connection connection = Log::OnMainThread().Connect(
      [](const LogMessage& message) { event->Invoke(message.text, message.trace, message.type); });
  return *event;
}

}  // namespace

// Names belongs to the entry just before it, so the two must stay together when entries are moved.
void Application::Describe(TypeBuilder<Application>& type) {
  type.StaticProperty("dataPath", &DataPath)
      .StaticProperty("packagedDataPath", &PackagedDataPath)
      .StaticProperty("persistentDataPath", &PersistentDataPath)
      .StaticProperty("platform", &Platform)
      .StaticProperty("hasFocus", [] { return World::Current().HasFocus(); })
      .StaticProperty("sceneName", [] { return World::Current().SceneName(); })
      .StaticProperty("onLog", &LogEvent)
      .StaticProperty("onLowMemory", &DeviceInfo::LowMemory)
      .Static("RequestAdvertisingId", &DeviceInfo::RequestAdvertisingId)
      .Names("answer(id, trackingEnabled, error)")
      .Static("Setting", &BuildSettings::Find)
      .Names("key")
      .Static("ReloadScene", [] { World::Current().ReloadScene(); })
      .Static("Quit", &Quit)
      .Names("exitStatus");
}

void Application::SetFolders(std::string application, std::string persistentData) {
  applicationFolder = std::move(application);
  persistentDataFolder = std::move(persistentData);
}

const std::string& Application::DataPath() { return applicationFolder; }
const std::string& Application::PersistentDataPath() { return persistentDataFolder; }
void Application::Quit(std::optional<int> exitStatus) {
  // A waiting process sees only the low 8 bits of an exit status, so 256 would look like 0, a
  // success.
  if (exitStatus && (*exitStatus < 0 || *exitStatus > kMaxExitStatus)) {
    throw Error("an exit status is 0 to {}, not {}", kMaxExitStatus, *exitStatus);
  }
  World::Current().RequestQuit(exitStatus.value_or(0));
}

std::string Application::Platform() { return BuildSettings::Get("platform", "Android"); }

}  // namespace parlour
