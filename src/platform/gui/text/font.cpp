/*
 * Finds the glyph for each character and remembers the answer. The font's own face comes first,
 * then a device face that has the character, and last the own face's picture for a missing one. A
 * font without a face of its own, such as the default, uses the system's default face.
 */
#include "platform/gui/text/font.h"

#include <algorithm>

#include "base/utf.h"
#include "platform/gui/text/system_fonts.h"

namespace parlour {

void Font::Describe(TypeBuilder<Font, Asset>& type) {
  type.StaticProperty("default", &Font::Default)
      .Method("HasCharacters",
              [](const Font& self, std::string_view text) {
                // True for an empty text.
                return std::ranges::all_of(ToUtf32(text),
                                           [&](char32_t character) { return self.HasCharacter(character); });
              })
      .Names("text");
}

Font& Font::Default() {
  static auto& font = *new Ref<Font>;
  // Made on first use, and again if the font has been destroyed since.
  if (!font) {
    font = new Font;
    font->SetName("Default");
  }
  return *font;
}

Typeface& Font::Face() const { return _face ? *_face : DefaultSystemFace(); }

const Typeface::Glyph& Font::GlyphOf(char32_t character) {
  const Typeface::Glyph*& glyph = _glyphs[character];
  if (!glyph) {
    Typeface* other = HasCharacter(character) ? nullptr : SystemFaceWith(character);
    glyph = &(other ? *other : Face()).GlyphOf(character);
  }
  return *glyph;
}

}  // namespace parlour
