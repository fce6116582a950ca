#pragma once

#include "client/services/voice_client.h"
#include "client/util/queue_task_util.h"

namespace parlour {

struct VoiceData {
  std::string ToString() const { return key; }

  std::string key;
  UploadCallBack callback;
};

/// Holds the storage client and the upload queue that all voice messages share.
class VoiceUtil {
 public:
  /// First on the main thread; never destroyed.
  static VoiceUtil& instance();

  /// Bad settings are logged, and the old client stays. Main thread only.
  void InitClient(std::string_view jsonparam);
  /// Queues the recording and returns its key; a refusal calls back at once, and gives the empty text.
  std::string Push(const std::string& keyId, const UploadCallBack& callback);
  /// Downloads on the calling thread. Returns the file's path, or the empty text.
  std::string Pull(const std::string& key, const std::stop_token& stop);

 private:
  VoiceUtil();
  Ref<VoiceClient> Client();
  void Upload(const VoiceData& data, const std::stop_token& stop);

  const std::string datapath;
  const std::string FILE_PATH;
  std::mutex _mutex;
  Ref<VoiceClient> client;
  bool isiniting = false;
  QueueTaskUtil<VoiceData> queuetask;
};

}  // namespace parlour
