#pragma once

#include "platform/render/texture.h"
#include "platform/web/web_request.h"

namespace parlour {

class TextureDownloadHandler final : public DownloadHandler {
  PARLOUR_CLASS(TextureDownloadHandler, DownloadHandler, "Engine.Networking.TextureDownloadHandler");

  /// None unless the request succeeded and brought a PNG or JPEG picture.
  Ref<Texture2D> GetTexture();

 private:
  std::optional<Ref<Texture2D>> _texture;
};

class TextureRequest {
  PARLOUR_STATIC_CLASS(TextureRequest, "Engine.Networking.TextureRequest");

  /// A GET with a TextureDownloadHandler, yet to be sent.
  static Ref<WebRequest> Get(std::string url);
  /// Throws for a request with another handler.
  static Ref<Texture2D> TextureOf(const WebRequest& request);
};

}  // namespace parlour
