#include "platform/web/web_request.h"

namespace parlour {
namespace {

Ref<WebRequest> WithBody(std::string url, std::string method, ByteView bytes, std::string contentType) {
  const auto request = New<WebRequest>(std::move(url), std::move(method));
  request->uploadHandler = New<UploadHandler>(bytes, std::move(contentType));
  return request;
}

}  // namespace

void WebRequest::Describe(TypeBuilder<WebRequest, Object>& type) {
  type.Constructor<std::string>()
      .Names("url")
      .Constructor<std::string, std::string>()
      .Names("url, method")
      .Static("Get", &Get)
      .Names("url")
      .Static("Post", &Post)
      .Names("url, text")
      .Static("Post", &PostForm)
      .Names("url, form")
      .Static("Put", &Put)
      .Names("url, bytes")
      .Field("url", &WebRequest::url, kScript)
      .Field("method", &WebRequest::method, kScript)
      .Field("timeout", &WebRequest::timeout, kScript)
      .Field("uploadHandler", &WebRequest::uploadHandler, kScript)
      .Field("downloadHandler", &WebRequest::downloadHandler, kScript)
      .Method("SetHeader", &WebRequest::SetHeader)
      .Names("name, value")
      .Method("Send", &WebRequest::Send)
      .Method("Abort", &WebRequest::Abort)
      .Method("Release", &WebRequest::Release)
      .Property("isDone", &WebRequest::IsDone)
      .Property("error", &WebRequest::ErrorText)
      .Property("text", &WebRequest::Text)
      .Property("status", [](const WebRequest& self) { return self.Response().status; })
      .Property("isNetworkError", [](const WebRequest& self) { return self.Response().isNetworkError; })
      .Property("isHttpError", [](const WebRequest& self) { return self.Response().IsHttpError(); })
      .Property("responseHeaders", [](const WebRequest& self) { return self.Response().headers.All(); })
      .Method("GetResponseHeader",
              [](const WebRequest& self, std::string_view name) { return self.Response().headers.Find(name); })
      .Names("name")
      .Property("downloadedBytes", &WebRequest::DownloadedBytes)
      .Property("downloadProgress", &WebRequest::DownloadProgress)
      .Property("uploadProgress", &WebRequest::UploadProgress);
}

Ref<WebRequest> WebRequest::Get(std::string url) { return New<WebRequest>(std::move(url)); }

Ref<WebRequest> WebRequest::Post(std::string url, std::string_view text) {
  return WithBody(std::move(url), "POST", PercentEncode(text), "application/x-www-form-urlencoded");
}

Ref<WebRequest> WebRequest::PostForm(std::string url, const WebForm& form) {
  return WithBody(std::move(url), "POST", form.Body(), form.ContentType());
}

Ref<WebRequest> WebRequest::Put(std::string url, ByteView bytes) {
  return WithBody(std::move(url), "PUT", bytes, "application/octet-stream");
}

Ref<WebRequestOperation> WebRequest::Send() {
  if (_transfer) throw Error("the request has been sent already");
  HttpRequest request{method, url, _headers, uploadHandler ? uploadHandler->bytes : "", timeout};
  if (uploadHandler && !_headers.Find("Content-Type")) request.headers.Set("Content-Type", uploadHandler->contentType);
  if (downloadHandler) downloadHandler->Prepare(request);
  _transfer = Transfer::Start(std::move(request));
  if (downloadHandler) downloadHandler->_transfer = _transfer;
  return New<WebRequestOperation>(*this);
}

void WebRequest::Abort() {
  if (_transfer) _transfer->Abort();
}

void WebRequest::Release() {
  Abort();
  Retire();
}

const HttpResponse& WebRequest::Response() const {
  static const HttpResponse blank;
  return IsDone() ? _transfer->Response() : blank;
}

std::optional<std::string> WebRequest::ErrorText() const {
  const std::string& error = Response().error;
  return error.empty() ? std::nullopt : std::optional(error);
}

void WebRequestOperation::Describe(TypeBuilder<WebRequestOperation, AsyncOperation>& type) {
  type.Field("request", &WebRequestOperation::request, kScript);
}

}  // namespace parlour
