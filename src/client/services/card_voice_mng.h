#pragma once

#include <mutex>

#include "platform/scene/routine.h"

namespace parlour {

/// Sends and fetches voice messages for the scripts.
class CardVoiceMng final : public Object {
  PARLOUR_CLASS(CardVoiceMng, Object, "CardVoiceMng");

  static CardVoiceMng& instance();

  void Init(std::string_view jsonparam);
  /// Sends "voice.3gp" of the persistent data folder under the key "<keyid>.3gp".
  void UploadVoice(const std::string& keyid);
  void DownloadVoice(std::string key);

  // They get the key and the file's path, or the empty text after a failure.
  Ref<Function> UploadCallback;
  Ref<Function> DownloadCallback;

 private:
  static Routine UploadCallbackDo(Ref<CardVoiceMng> manager, std::string key);
  static Routine DownloadCallbackDo(Ref<CardVoiceMng> manager, std::string path);

  std::mutex downloadLocker;
};

}  // namespace parlour
