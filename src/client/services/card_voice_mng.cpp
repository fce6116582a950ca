/*
 * Carries voice messages between VoiceUtil and the script callbacks. The outcome of a transfer is
 * wrapped in a routine and given to MainThreadDispatcher, which then calls the script through
 * Report.
 */
#include "client/services/card_voice_mng.h"

#include <unistd.h>

#include "client/host/core/main_thread_dispatcher.h"
#include "client/services/voice_util.h"

namespace parlour {
namespace {

// Takes the callback as a Ref by value, so it stays alive during the call even if the script
// replaces the field. An exception from the script is logged and goes no further.
void Report(std::string_view step, std::string_view callName, Ref<Function> callback, const std::string& path) {
  Log::Info("{} path={},threadid={}", step, path, gettid());
  if (!callback) return;
  try {
    Log::Info("{} {}.Call path={}", step, callName, path);
    callback->Call(path);
  } catch (const std::exception& error) {
    Log::Error("{} fail path={},e={}", step, path, error.what());
  }
}

}  // namespace

void CardVoiceMng::Describe(TypeBuilder<CardVoiceMng, Object>& type) {
  type.Constructor<>()
      .StaticProperty("instance", &instance)
      .Field("UploadCallback", &Self::UploadCallback, kScript)
      .Field("DownloadCallback", &Self::DownloadCallback, kScript)
      .Method("Init", &Self::Init)
      .Names("jsonparam")
      .Method("UploadVoice", &Self::UploadVoice)
      .Names("keyid")
      .Method("DownloadVoice", &Self::DownloadVoice)
      .Names("key");
}

CardVoiceMng& CardVoiceMng::instance() {
  static const auto instance = New<CardVoiceMng>();
  return *instance;
}

void CardVoiceMng::Init(std::string_view jsonparam) { VoiceUtil::instance().InitClient(jsonparam); }

void CardVoiceMng::UploadVoice(const std::string& keyid) {
  MainThreadDispatcher::instance();
  VoiceUtil::instance().Push(keyid, [manager = Ref(this)](const std::string& key) {
    Log::Info("UploadVoice path={},threadid={}", key, gettid());
    MainThreadDispatcher::AddRoutine(UploadCallbackDo(manager, key));
  });
}

void CardVoiceMng::DownloadVoice(std::string key) {
  MainThreadDispatcher::instance();
  // The captures are made on the calling thread, so VoiceUtil's instance is obtained before the
  // worker starts.
  WorkerThread::Start([&voices = VoiceUtil::instance(), manager = Ref(this), key](const std::stop_token& stop) {
    // Lets one download of this manager run at a time. It is held until the routine is queued, so
    // results are queued in the order in which the downloads finish.
    const std::lock_guard lock(manager->downloadLocker);
    const std::string path = voices.Pull(key, stop);
    Log::Info("DownloadVoice path={},threadid={}", path, gettid());
    MainThreadDispatcher::AddRoutine(DownloadCallbackDo(manager, path));
  });
}

// The parameters are values because a coroutine keeps copies of them in its frame, where
// references could dangle before it runs. The callback field is read only then, so one set after
// the request still counts.
Routine CardVoiceMng::UploadCallbackDo(Ref<CardVoiceMng> manager, std::string key) {
  Report("UploadCallbackDo", "UploadCallbackDo", manager->UploadCallback, key);
  co_await NextFrame();
}

Routine CardVoiceMng::DownloadCallbackDo(Ref<CardVoiceMng> manager, std::string path) {
  Report("DownloadCallbackDo", "DownloadCallback", manager->DownloadCallback, path);
  co_await NextFrame();
}

}  // namespace parlour
