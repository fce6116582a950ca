/*
 * Sends files to the object storage through a queue and brings the outcome back to the scripts.
 * PutObject queues on the main thread, Upload runs on the queue's worker with the client and
 * settings of `_instance`, and Report fires the handlers on the main thread. Before Init has
 * succeeded there is no client to transfer with.
 */
#include "client/services/oss_tool.h"

#include "client/host/core/main_thread_dispatcher.h"

namespace parlour {

void OSSTool::Describe(TypeBuilder<OSSTool, VoiceClient>& type) {
  type.Constructor<>()
      .StaticProperty("Instance", &Instance)
      .Property("IsInit", [](const OSSTool& tool) { return tool.IsInit; })
      .Field("OnUploadFinish", &Self::OnUploadFinish, kScript)
      .Names("key")
      .Field("OnUploadError", &Self::OnUploadError, kScript)
      .Names("key")
      .Method("Init", &Self::Init)
      .Names("jsonparam");
}

OSSTool::OSSTool() { queuetask.SetMaxQueueNum(1); }

// A report that is still pending then finds null instead of a tool that is gone.
OSSTool::~OSSTool() { *_self = nullptr; }

OSSTool& OSSTool::Instance() {
  if (!_instance) {
    const auto made = New<OSSTool>();
    const std::lock_guard lock(_mutex);
    _instance = made;
  }
  return *_instance;
}

void OSSTool::Init(std::string_view jsonparam) {
  if (IsInit) return;
  // Bad settings throw here or at the lookups below, before anything has changed, so a later call
  // can still succeed.
  const StorageConfig config(jsonparam);
  const OssSettings settings = config["useos"] == "oss" ? OssSettings::From(config) : _settings;
  const std::lock_guard lock(_mutex);
  client = settings.MakeClient();
  _settings = settings;
  IsInit = true;
}

bool OSSTool::PutObject(const std::string& key, const std::string& fileToUpload, const std::stop_token&) {
  MainThreadDispatcher::instance();
  // `sent` is empty after a failure, so the key is captured separately for OnUploadError.
  const auto report = [tool = _self, key](const std::string& sent) {
    MainThreadDispatcher::AddRoutine(Report(tool, key, !sent.empty()));
  };
  try {
    if (queuetask.Enqueue({key, fileToUpload, report})) return true;
    report("");
  } catch (const std::exception& error) {
    Log::Write(LogType::Error, error.what());
    OnUploadError(key);
  }
  return false;
}

bool OSSTool::Pull(const std::string& key, const std::string& path, const std::stop_token& stop) {
  // Unlike Upload, this uses the tool's own client and settings; Download turns a null client into
  // false.
  return _settings.Download(client.get(), key, path, stop);
}

void OSSTool::Upload(const LogPutData& data, const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  if (!_instance || !_instance->client) return;
  const auto store = _instance->client;
  const OssSettings settings = _instance->_settings;
  // The copies let the transfer run unlocked, so Init need not wait for it.
  lock.unlock();
  Log::Info("PutObject  start  :{}", data.key);
  data.callback(settings.Upload(*store, data.key, data.fileToUpload, stop) ? data.key : "");
}

Routine OSSTool::Report(std::shared_ptr<OSSTool*> tool, std::string key, bool sent) {
  if (OSSTool* live = *tool) Guarded([&] { (sent ? live->OnUploadFinish : live->OnUploadError)(key); });
  co_await NextFrame();
}

}  // namespace parlour
