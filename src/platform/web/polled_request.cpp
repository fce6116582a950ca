#include "platform/web/polled_request.h"

#include "platform/web/texture_request.h"

namespace parlour {
namespace {

using Headers = std::optional<OrderedMap<std::string, std::string>>;

Ref<WebRequest> RawPost(std::string url, ByteView bytes, const Headers& headers) {
  const auto request = WebRequest::Post(std::move(url), "");
  request->uploadHandler->bytes = bytes;
  if (!headers) return request;
  for (const auto& [name, value] : *headers) request->SetHeader(name, value);
  return request;
}

}  // namespace

void PolledRequest::Describe(TypeBuilder<PolledRequest, AsyncOperation>& type) {
  type.Constructor<std::string>()
      .Names("url")
      .Constructor<std::string, const WebForm&>()
      .Names("url, form")
      .Constructor<std::string, ByteView, const Headers&>()
      .Names("url, bytes, headers")
      .Property("url", [](const PolledRequest& self) { return self._request->url; })
      .Property("error", &PolledRequest::ErrorText)
      .Property("bytes", &PolledRequest::Bytes)
      .Property("text", &PolledRequest::Text)
      .Property("texture", &PolledRequest::GetTexture)
      .Property("responseHeaders", [](const PolledRequest& self) { return self.Response().headers.All(); })
      .Property("downloadedBytes", [](const PolledRequest& self) { return self._request->DownloadedBytes(); })
      .Property("uploadProgress", [](const PolledRequest& self) { return self._request->UploadProgress(); })
      .Method("Abort", &PolledRequest::Abort);
}

PolledRequest::PolledRequest(std::string url, ByteView bytes, const Headers& headers)
    : PolledRequest(RawPost(std::move(url), bytes, headers)) {}

PolledRequest::PolledRequest(Ref<WebRequest> request) : _request(std::move(request)) {
  _request->downloadHandler = New<TextureDownloadHandler>();
  _request->Send();
}

Ref<Texture2D> PolledRequest::GetTexture() const { return TextureRequest::TextureOf(*_request); }

}  // namespace parlour
