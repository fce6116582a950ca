/*
 * Opens font faces with FreeType, measures their glyphs in ems and draws them as coverage bitmaps.
 * Both factories pass through Adopt, which rejects unusable faces and derives the line metrics
 * before a caller gets the object. GlyphOf and Draw load into the one glyph slot of the face, so
 * each copies out what it needs before it returns.
 */
#include "platform/gui/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "base/error.h"

namespace parlour {
namespace {

constexpr float kSubpixels = 64;
/// Leans by 12 degrees, in 16.16 fixed point.
constexpr FT_Matrix kSlant{0x10000, 0x366A, 0, 0x10000};
/// A damaged outline may be of any size.
constexpr int kMaxEmsAcross = 4;

FT_Library Library() {
  // Opened at the first use, shared by all faces and never closed. If the start throws, the next
  // call tries again.
  static const FT_Library library = [] {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened)) throw Error("FreeType cannot be started");
    return opened;
  }();
  return library;
}

}  // namespace

Typeface::Typeface() {
  static uint32_t count = 0;
  _serial = ++count;
}

// The face is closed before the members go, since it may still read from _bytes. It is null if
// opening failed, which FreeType merely answers with an error code.
Typeface::~Typeface() { FT_Done_Face(_face); }

std::unique_ptr<Typeface> Typeface::FromBytes(std::string bytes) {
  std::unique_ptr<Typeface> face(new Typeface);
  // FreeType does not copy this memory, so the bytes must settle in the object before the face is
  // opened on them.
  face->_bytes = std::move(bytes);
  face->Adopt(FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(face->_bytes.data()),
                                 static_cast<FT_Long>(face->_bytes.size()), 0, &face->_face));
  return face;
}

std::unique_ptr<Typeface> Typeface::FromFile(const std::string& path, int faceIndex) {
  std::unique_ptr<Typeface> face(new Typeface);
  face->Adopt(FT_New_Face(Library(), path.c_str(), faceIndex, &face->_face));
  return face;
}

void Typeface::Adopt(int openingError) {
  if (openingError) throw Error("the font is damaged or of an unknown format (FreeType error {})", openingError);
  if (!FT_IS_SCALABLE(_face) || _face->units_per_EM == 0) throw Error("the font has no outlines");
  _emsPerUnit = 1.0f / _face->units_per_EM;
  // The descender is negative below the baseline. With 1000 units per em, an ascender of 800, a
  // descender of -200 and a height of 1200, the extent is 1000 and the line height 1.2. The spare
  // 200 is halved above and below, so the ascent is 0.9.
  const int extent = _face->ascender - _face->descender;
  const int height = std::max<int>(extent, _face->height);
  _lineHeight = height * _emsPerUnit;
  _ascent = (_face->ascender + (height - extent) / 2.0f) * _emsPerUnit;
}

const Typeface::Glyph& Typeface::GlyphOf(char32_t character) {
  const auto [entry, isNew] = _glyphs.try_emplace(character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  glyph = {this, FT_Get_Char_Index(_face, character)};
  // A glyph that fails to load keeps zero advance and bounds, and stays in the map, so it is not
  // tried again.
  if (FT_Load_Glyph(_face, glyph.index, FT_LOAD_NO_SCALE)) return glyph;
  const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
  glyph.advance = metrics.horiAdvance * _emsPerUnit;
  glyph.bounds = {metrics.horiBearingX * _emsPerUnit, (metrics.horiBearingY - metrics.height) * _emsPerUnit,
                  metrics.width * _emsPerUnit, metrics.height * _emsPerUnit};
  return glyph;
}

float Typeface::Kerning(unsigned leftGlyph, unsigned rightGlyph) const {
  FT_Vector kerning{};
  if (FT_HAS_KERNING(_face)) FT_Get_Kerning(_face, leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &kerning);
  return kerning.x * _emsPerUnit;
}

GlyphBitmap Typeface::Draw(unsigned glyph, const GlyphStyle& style) {
  // FreeType counts in 64ths of a pixel: a size of 12.5 becomes 800.
  const FT_Pos size = RoundToInt(style.size * kSubpixels);
  if (FT_Set_Char_Size(_face, 0, size, 0, 0)) return {};
  if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};

  const FT_GlyphSlot slot = _face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
  if (style.bold) {
    // Less in height, where the strokes of a Chinese character lie close.
    const FT_Pos gain = RoundToInt(size * kBoldGain);
    FT_Outline_EmboldenXY(&slot->outline, gain, gain / 2);
  }
  if (style.italic) FT_Outline_Transform(&slot->outline, &kSlant);

  FT_BBox box;
  FT_Outline_Get_CBox(&slot->outline, &box);
  if (std::max(box.xMax - box.xMin, box.yMax - box.yMin) > size * kMaxEmsAcross) return {};
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

  const FT_Bitmap& drawn = slot->bitmap;
  const int height = static_cast<int>(drawn.rows);
  GlyphBitmap bitmap{static_cast<int>(drawn.width), height, slot->bitmap_left, slot->bitmap_top - height};
  // The last row comes first because the result runs from the bottom. Rows are copied singly, as
  // the pitch may differ from the width.
  for (int row = height - 1; row >= 0; --row) {
    const uint8_t* pixels = drawn.buffer + ptrdiff_t{row} * drawn.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + drawn.width);
  }
  return bitmap;
}

}  // namespace parlour
