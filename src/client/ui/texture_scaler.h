#pragma once

#include "platform/render/texture.h"

namespace parlour {

/// Rescales textures on the graphics card. The source keeps the filter mode. A failure is logged.
class TextureScaler {
  PARLOUR_STATIC_CLASS(TextureScaler, "TextureScaler");

  /// A new texture with mipmaps, or none.
  static Ref<Texture2D> scaled(Ref<Texture2D> source, int width, int height, TextureFormat format, FilterMode mode);
  static void scale(Ref<Texture2D> texture, int width, int height, FilterMode mode);

 private:
  /// The two may be one.
  static void _gpu_scale(Texture2D& source, Texture2D& result, int width, int height, FilterMode mode);
};

}  // namespace parlour
