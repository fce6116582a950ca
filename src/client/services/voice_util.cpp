/*
 * Uploads the local voice recording and downloads voice messages by key. Push queues on the
 * caller's thread, and the queue later runs Upload; Pull does its work on the calling thread. Both
 * transfers take their own reference to the client under the mutex, so InitClient can install
 * another one while a transfer keeps using the old.
 */
#include "client/services/voice_util.h"

#include "base/files.h"
#include "platform/device/application.h"

namespace parlour {
namespace {

// Ends both the storage keys and the name of the local recording; Pull refuses keys without it.
constexpr const char* kVoiceSuffix = ".3gp";

/// Runs `work`, logging the text of what it throws as an error.
void Attempt(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Write(LogType::Error, error.what());
  }
}

}  // namespace

VoiceUtil& VoiceUtil::instance() {
  static auto& instance = *new VoiceUtil;
  return instance;
}

// The order of the members matters: FILE_PATH is built from `datapath`, and the queue comes last
// because its uploads use the members before it.
VoiceUtil::VoiceUtil()
    : datapath(Application::PersistentDataPath()),
      FILE_PATH(datapath + "/voice"),
      queuetask("voiceutil", [this](const VoiceData& data, const std::stop_token& stop) { Upload(data, stop); }) {
  queuetask.SetMaxQueueNum(1);
}

void VoiceUtil::InitClient(std::string_view jsonparam) {
  // A call that comes in while another is still running does nothing.
  if (std::exchange(isiniting, true)) return;
  Attempt([&] {
    const StorageConfig config(jsonparam);
    // Any provider other than "oss" means COS, but a missing "useos" throws. The client is made
    // before the lock is taken, so a failure leaves the old one installed.
    const Ref<VoiceClient> made = config["useos"] == "oss" ? Ref<VoiceClient>(New<VoiceClientOSS>(config))
                                                           : Ref<VoiceClient>(New<VoiceClientCOS>(config));
    const std::lock_guard lock(_mutex);
    client = made;
  });
  isiniting = false;
}

std::string VoiceUtil::Push(const std::string& keyId, const UploadCallBack& callback) {
  Log::Warning("Push key={}", keyId);
  const std::string key = keyId + kVoiceSuffix;
  bool accepted = false;
  Attempt([&] { accepted = queuetask.Enqueue({key, callback}); });
  // Covers both a full queue and an exception from Enqueue, since `accepted` stays false either
  // way.
  if (!accepted) callback("");
  return accepted ? key : "";
}

std::string VoiceUtil::Pull(const std::string& key, const std::stop_token& stop) {
  const Ref<VoiceClient> installed = Client();
  if (!installed) return "";
  // The key comes from another player, and must not name a script or the account file.
  if (!key.ends_with(kVoiceSuffix) || !IsSafeRelativePath(key)) {
    Log::Warning("Pull:the key is not that of a voice message");
    return "";
  }
  Log::Warning("Pull key={}", key);
  Log::Info("start play");
  const std::string path = fmt::format("{}/{}", datapath, key);
  bool fetched = false;
  try {
    fetched = installed->Pull(key, path, stop);
  } catch (const std::exception& error) {
    Log::Info("Pull:{}", error.what());
  }
  Log::Info("Pull over key={},path={}", key, path);
  return fetched ? path : "";
}

Ref<VoiceClient> VoiceUtil::Client() {
  const std::lock_guard lock(_mutex);
  return client;
}

void VoiceUtil::Upload(const VoiceData& data, const std::stop_token& stop) {
  const Ref<VoiceClient> installed = Client();
  if (!installed) return;
  Log::Warning("objKey={}", data.key);
  bool sent = false;
  // The recording has one fixed path, whatever the key, so what is sent is the file as it stands
  // when the upload runs.
  Attempt([&] { sent = installed->PutObject(data.key, FILE_PATH + kVoiceSuffix, stop); });
  // Guarded separately, so that a failed upload still reaches the callback, and an exception from
  // the callback does not reach the queue.
  Attempt([&] { data.callback(sent ? data.key : ""); });
}

}  // namespace parlour
