#pragma once

#include "client/services/voice_client.h"
#include "client/util/queue_task_util.h"
#include "platform/scene/routine.h"

namespace parlour {

struct LogPutData {
  std::string ToString() const { return key; }

  std::string key;
  std::string fileToUpload;
  UploadCallBack callback;
};

/// Uploads and downloads any file with provider "oss". The queue of the newest tool is the one that is served, and
/// always with the client and the bucket of Instance.
class OSSTool final : public VoiceClient {
  PARLOUR_CLASS(OSSTool, VoiceClient, "OSSTool");

  OSSTool();
  ~OSSTool() override;
  static OSSTool& Instance();

  /// Only the first call that succeeds counts. Throws for bad settings.
  void Init(std::string_view jsonparam);
  /// Queues the upload, on the main thread; false when one waits already.
  bool PutObject(const std::string& key, const std::string& fileToUpload, const std::stop_token&) override;
  bool Pull(const std::string& key, const std::string& path, const std::stop_token& stop) override;

  // Each gets the key.
  Callback<void(const std::string&)> OnUploadFinish;
  Callback<void(const std::string&)> OnUploadError;

 private:
  static void Upload(const LogPutData& data, const std::stop_token& stop);
  static Routine Report(std::shared_ptr<OSSTool*> tool, std::string key, bool sent);

  /// For the worker, which reads `_instance`, and that one's settings and client.
  static inline std::mutex _mutex;
  static inline Ref<OSSTool> _instance;
  OssSettings _settings = OssSettings::OfBuild();
  std::shared_ptr<const ObjectStore> client;
  bool IsInit = false;
  /// The tool as its queued uploads know it: they must not keep it alive, since it holds them. Read and cleared on the
  /// main thread only.
  const std::shared_ptr<OSSTool*> _self = std::make_shared<OSSTool*>(this);
  QueueTaskUtil<LogPutData> queuetask{"OSSTool", &Upload};
};

}  // namespace parlour
