#pragma once

#include "platform/scene/resumable.h"
#include "platform/web/web_form.h"
#include "platform/web/web_handlers.h"

namespace parlour {

class WebRequestOperation;

/// One HTTP exchange: set it up, Send it, and wait for what Send returns. It is aborted when its last Ref goes.
class WebRequest final : public Object {
  PARLOUR_CLASS(WebRequest, Object, "Engine.Networking.WebRequest");

  explicit WebRequest(std::string url, std::string method = "GET") : url(std::move(url)), method(std::move(method)) {}
  ~WebRequest() override { Abort(); }

  static Ref<WebRequest> Get(std::string url);
  /// The text goes out percent-encoded.
  static Ref<WebRequest> Post(std::string url, std::string_view text);
  static Ref<WebRequest> PostForm(std::string url, const WebForm& form);
  static Ref<WebRequest> Put(std::string url, ByteView bytes);

  /// Throws for a name or a value that would break the request.
  void SetHeader(std::string_view name, std::string_view value) { _headers.Set(name, value); }
  /// Throws when it has been sent before.
  Ref<WebRequestOperation> Send();
  void Abort();
  /// Aborts it and destroys it.
  void Release();

  bool IsDone() const { return _transfer && _transfer->IsDone(); }
  /// Blank until it is done.
  const HttpResponse& Response() const;
  /// Nothing while it runs and after a success.
  std::optional<std::string> ErrorText() const;
  std::string Text() const { return downloadHandler ? downloadHandler->Text() : ""; }
  uint64_t DownloadedBytes() const { return _transfer ? _transfer->BytesReceived() : 0; }
  float DownloadProgress() const { return _transfer ? _transfer->DownloadProgress() : 0; }
  float UploadProgress() const { return _transfer ? _transfer->UploadProgress() : 0; }

  std::string url;
  std::string method;
  /// In real seconds, for the whole exchange; 0 is none.
  float timeout = 0;
  Ref<UploadHandler> uploadHandler;
  Ref<DownloadHandler> downloadHandler = New<BufferDownloadHandler>();

 private:
  HttpHeaders _headers;
  std::shared_ptr<Transfer> _transfer;
};

class WebRequestOperation final : public AsyncOperation {
  PARLOUR_CLASS(WebRequestOperation, AsyncOperation, "Engine.Networking.WebRequestOperation");

  explicit WebRequestOperation(WebRequest& request) : request(&request) {}
  bool IsDone() override { return !request || request->IsDone(); }
  float Progress() override { return request ? request->DownloadProgress() : 1; }

  const Ref<WebRequest> request;
};

}  // namespace parlour
