#pragma once

#include "platform/render/texture.h"

namespace parlour {

class Material;

enum class RenderTextureFormat { Rgba, Rgb };
PARLOUR_ENUM(RenderTextureFormat, "Engine.RenderTextureFormat", {"Rgba", Rgba}, {"Rgb", Rgb});

/// A texture that is drawn into. It lives on the graphics card only, and starts as transparent black.
class RenderTexture final : public Texture {
  PARLOUR_CLASS(RenderTexture, Texture, "Engine.RenderTexture");

  /// Any `depthBits` above 0 gives it a depth buffer. Masks work in it either way.
  RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::Rgba);
  RenderTexture() : RenderTexture(256, 256, 24) {}

  /// What Texture2D::ReadPixels reads; null stands for the screen.
  static RenderTexture* Active();
  static void SetActive(RenderTexture* target);

  bool HasDepth() const { return _depthBits > 0; }
  void Clear(Color color);
  /// Stretches `source` over all of it. Without a material the pixels are replaced, alpha included.
  void DrawTexture(Texture& source, Material* material = nullptr);
  /// What lies outside is transparent black.
  Bitmap Read(PixelRect region);
  /// Gives up its memory and its content. It can be used again.
  void Release();

  unsigned Framebuffer();
  /// For the painter: the part of its depth and stencil that is to be cleared before they are next used.
  std::optional<PixelRect>& StaleDepth() { return _staleDepth; }

 private:
  void Upload() override;

  int _depthBits;
  RenderTextureFormat _format;
  GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
  GpuObject _depthAndStencil{GpuObject::Kind::Renderbuffer};
  std::optional<PixelRect> _staleDepth;
};

}  // namespace parlour
