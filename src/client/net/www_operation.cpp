/*
 * Carries one web transfer, of either request kind, from frame steps to script callbacks. Step
 * calls Poll until it returns false, and then drops the handlers. Poll reports progress, decides
 * between timeout, error, empty body and success, and aborts the transfer after the closing
 * callback. Handlers are given the operation itself and read the outcome from it.
 */
#include "client/net/www_operation.h"

#include "base/log.h"
#include "platform/render/texture.h"
#include "platform/scene/game_time.h"

namespace parlour {

void WWWOperation::Describe(TypeBuilder<WWWOperation, Resumable>& type) {
  type.Field("www", &WWWOperation::www, kScript)
      .Field("webRequest", &WWWOperation::webRequest, kScript)
      .Field("isBreak", &WWWOperation::m_isBreak, kScript)
      .Property("error", &WWWOperation::error)
      .Property("text", &WWWOperation::text)
      .Property("texture", &WWWOperation::texture)
      .Method("Subscribe", &WWWOperation::Subscribe)
      .Names("onNext(operation), onError(operation)")
      .Method("SubscribeWithProgress", &WWWOperation::SubscribeWithProgress)
      .Names("onNext(operation), onError(operation), onProgress(operation)");
}

WWWOperation::WWWOperation(Ref<PolledRequest> transfer, float overTime)
    : mRequestTime(GameTime::PreciseReal()), mOverTime(overTime), www(std::move(transfer)) {}

// The flag stays true even if the request is later set to null, so HasTransfer goes on checking
// the right one of the two pointers.
WWWOperation::WWWOperation(Ref<WebRequest> transfer, float overTime)
    : mRequestTime(GameTime::PreciseReal()), mOverTime(overTime), webRequest(std::move(transfer)), isWebRequest(true) {
  webRequest->Send();
}

WWWOperation& WWWOperation::Subscribe(Handler onNext, Handler onError) {
  mOnNext = std::move(onNext);
  mOnError = std::move(onError);
  return *this;
}

WWWOperation& WWWOperation::SubscribeWithProgress(Handler onNext, Handler onError, Handler onProgress) {
  mOnProgress = std::move(onProgress);
  return Subscribe(std::move(onNext), std::move(onError));
}

bool WWWOperation::Step() {
  if (Poll()) return true;
  // A script's callback usually holds the operation, which would keep them both for ever.
  SubscribeWithProgress(nullptr, nullptr, nullptr);
  return false;
}

bool WWWOperation::Poll() {
  // A break ends here, before the abort at the bottom.
  if (m_isBreak || !HasTransfer()) return false;
  // Asked first, so that the last progress reported is that of the finished transfer.
  const bool isDone = isWebRequest ? webRequest->IsDone() : www->IsDone();
  Report(mOnProgress);
  // The progress callback can clear the transfer through its script field, and the code below
  // dereferences it.
  if (!HasTransfer()) return false;

  if (!isDone) {
    // With a limit of 5 and a start at 100.0, a step at 104.9 goes on and one at 105.0 fails. A
    // transfer that is done by then is not timed out, however late the step comes.
    if (!(mOverTime > 0.1f && GameTime::PreciseReal() - mRequestTime >= mOverTime)) return true;
    Fail("Network Timeout");
  } else if (error()) {
    Report(mOnError);
  } else if (Response().body.empty() && mOnError) {
    Fail("Empty Data");
  } else {
    Report(mOnNext);
  }
  // The abort waits for the callbacks, which may still read the transfer. They may also have
  // cleared it, hence the second check.
  if (HasTransfer()) isWebRequest ? webRequest->Abort() : www->Abort();
  return false;
}

void WWWOperation::Report(const Handler& handler) {
  Guarded([&] { handler(*this); });
}

// The text is stored first, so that the handler finds it in error().
void WWWOperation::Fail(std::string error) {
  mCustomError = std::move(error);
  Report(mOnError);
}

OptionalText WWWOperation::error() const {
  if (mCustomError || !HasTransfer()) return mCustomError;
  return isWebRequest ? webRequest->ErrorText() : www->ErrorText();
}

OptionalText WWWOperation::text() const { return isWebRequest || !www ? OptionalText() : www->Text(); }

Ref<Texture2D> WWWOperation::texture() const { return isWebRequest || !www ? nullptr : www->GetTexture(); }

// Needs a transfer: unlike text() and texture(), it does not check for null.
const HttpResponse& WWWOperation::Response() const { return isWebRequest ? webRequest->Response() : www->Response(); }

}  // namespace parlour
