#include "platform/web/texture_request.h"

namespace parlour {

void TextureDownloadHandler::Describe(TypeBuilder<TextureDownloadHandler, DownloadHandler>& type) {
  type.Constructor<>().Property("texture", &TextureDownloadHandler::GetTexture);
}

Ref<Texture2D> TextureDownloadHandler::GetTexture() {
  if (!_texture && Succeeded()) {
    const auto texture = New<Texture2D>(1, 1);
    _texture = texture->LoadImage(Data()) ? texture : nullptr;
  }
  return _texture.value_or(nullptr);
}

void TextureRequest::Describe(TypeBuilder<TextureRequest>& type) {
  type.Static("Get", &Get).Names("url").Static("TextureOf", &TextureOf).Names("request");
}

Ref<WebRequest> TextureRequest::Get(std::string url) {
  const auto request = WebRequest::Get(std::move(url));
  request->downloadHandler = New<TextureDownloadHandler>();
  return request;
}

Ref<Texture2D> TextureRequest::TextureOf(const WebRequest& request) {
  auto* handler = Cast<TextureDownloadHandler>(request.downloadHandler);
  if (!handler) throw Error("the request does not download a texture");
  return handler->GetTexture();
}

}  // namespace parlour
