#pragma once

#include "platform/assets/asset.h"
#include "platform/gui/text/typeface.h"

namespace parlour {

/// A scalable font. What it lacks is taken from the device's fonts.
class Font final : public Asset {
  PARLOUR_CLASS(Font, Asset, "Engine.Font");

  /// Throws when the bytes are not a font file.
  explicit Font(std::string bytes) : _face(Typeface::FromBytes(std::move(bytes))) {}
  /// The device's own, which texts without a font use.
  static Font& Default();

  /// The face that sets the height of its lines.
  Typeface& Face() const;
  /// The face's picture for a missing character when no font has it. Good for as long as the font is.
  const Typeface::Glyph& GlyphOf(char32_t character);
  /// Whether it has the character itself.
  bool HasCharacter(char32_t character) const { return Face().GlyphOf(character).index != 0; }

 private:
  Font() = default;

  std::unique_ptr<Typeface> _face;
  std::unordered_map<char32_t, const Typeface::Glyph*> _glyphs;
};

}  // namespace parlour
