#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// The light and air that meshes are seen in. Shaders get them as uniforms; graphics pay them no heed.
class RenderSettings {
  PARLOUR_STATIC_CLASS(RenderSettings, "Engine.RenderSettings");

  static inline Color ambientLight = Color::White();
  static inline bool fog = false;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
  /// The distances from the camera between which the fog closes.
  static inline float fogStart = 0;
  static inline float fogEnd = 300;
};

/// How finely textures with mipmaps are drawn.
class QualitySettings {
  PARLOUR_STATIC_CLASS(QualitySettings, "Engine.QualitySettings");

  /// How many of the largest levels are left out.
  static inline int mipmapLimit = 0;
  /// The most samples taken of a texture seen at a slant, where the graphics card can take several.
  static inline int anisotropy = 1;
};

/// Colours as HTML writes them.
class ColorUtility {
  PARLOUR_STATIC_CLASS(ColorUtility, "Engine.ColorUtility");
};

}  // namespace parlour
