#pragma once

#include "platform/web/polled_request.h"

namespace parlour {

/// One web transfer, stepped once a frame until it ends in its completion or its error callback.
class WWWOperation final : public Resumable {
  PARLOUR_CLASS(WWWOperation, Resumable, "WWWOperation");

  using Handler = Callback<void(WWWOperation&)>;

  /// `overTime` is in real seconds from now; 0.1 or less is none.
  explicit WWWOperation(Ref<PolledRequest> transfer, float overTime = 0);
  /// Sends the request.
  WWWOperation(Ref<WebRequest> transfer, float overTime);

  WWWOperation& Subscribe(Handler onNext, Handler onError);
  WWWOperation& SubscribeWithProgress(Handler onNext, Handler onError, Handler onProgress);
  bool Step() override;

  OptionalText error() const;
  /// These two are none for a web request.
  OptionalText text() const;
  Ref<Texture2D> texture() const;
  /// Blank until the transfer is done.
  const HttpResponse& Response() const;
  float Progress() const { return isWebRequest ? webRequest->DownloadProgress() : www->Progress(); }

 private:
  bool HasTransfer() const { return isWebRequest ? webRequest != nullptr : www != nullptr; }
  /// False when the operation has ended.
  bool Poll();
  void Report(const Handler& handler);
  void Fail(std::string error);

  const double mRequestTime;
  const float mOverTime;
  OptionalText mCustomError;
  Handler mOnNext;
  Handler mOnError;
  Handler mOnProgress;
  /// Ends the stepping without a callback, and leaves the transfer running.
  bool m_isBreak = false;
  Ref<PolledRequest> www;
  Ref<WebRequest> webRequest;
  const bool isWebRequest = false;
};

}  // namespace parlour
