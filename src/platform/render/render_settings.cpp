/*
 * Gives the type system the addresses of the static settings and the colour functions, so that a
 * setting has one value for all who use it.
 */
#include "platform/render/render_settings.h"

namespace parlour {

void RenderSettings::Describe(TypeBuilder<RenderSettings>& type) {
  type.StaticField("ambientLight", &ambientLight)
      .StaticField("fog", &fog)
      .StaticField("fogColor", &fogColor)
      .StaticField("fogStart", &fogStart)
      .StaticField("fogEnd", &fogEnd);
}

void QualitySettings::Describe(TypeBuilder<QualitySettings>& type) {
  type.StaticField("mipmapLimit", &mipmapLimit).StaticField("anisotropy", &anisotropy);
}

// ToHtmlRgb keeps the first six digits and so drops the alpha: "11223344" becomes "112233".
void ColorUtility::Describe(TypeBuilder<ColorUtility>& type) {
  type.Static("ParseHtml", &ParseHtmlColor)
      .Names("html")
      .Static("ToHtmlRgba", &ToHtmlColor)
      .Names("color")
      .Static("ToHtmlRgb", [](Color color) { return ToHtmlColor(color).substr(0, 6); })
      .Names("color");
}

}  // namespace parlour
