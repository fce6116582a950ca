#pragma once

#include "platform/web/web_request.h"

namespace parlour {

class Texture2D;

/// The simpler kind of transfer: it starts when it is made, and is polled or awaited. What it has received stays
/// readable after Abort.
class PolledRequest final : public AsyncOperation {
  PARLOUR_CLASS(PolledRequest, AsyncOperation, "Engine.PolledRequest");

  /// A GET.
  explicit PolledRequest(std::string url) : PolledRequest(WebRequest::Get(std::move(url))) {}
  /// POSTs.
  PolledRequest(std::string url, const WebForm& form) : PolledRequest(WebRequest::PostForm(std::move(url), form)) {}
  PolledRequest(std::string url, ByteView bytes, const std::optional<OrderedMap<std::string, std::string>>& headers);

  bool IsDone() override { return _request->IsDone(); }
  float Progress() override { return _request->DownloadProgress(); }
  const HttpResponse& Response() const { return _request->Response(); }
  std::optional<std::string> ErrorText() const { return _request->ErrorText(); }
  ByteView Bytes() const { return Response().body; }
  std::string Text() const { return _request->Text(); }
  /// None unless it succeeded and brought a PNG or JPEG picture.
  Ref<Texture2D> GetTexture() const;
  void Abort() { _request->Abort(); }

 private:
  explicit PolledRequest(Ref<WebRequest> request);

  const Ref<WebRequest> _request;
};

}  // namespace parlour
