#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/maths.h"

struct FT_FaceRec_;

namespace parlour {

/// How a glyph is drawn. Bold and italic are derived from the plain outline.
struct GlyphStyle {
  /// The height of the em square.
  float size = 0;
  bool bold = false;
  bool italic = false;
};

/// Coverage, one byte a pixel, in rows from the bottom.
struct GlyphBitmap {
  int width = 0, height = 0;
  /// Where its lower left corner lies from the pen.
  int left = 0, bottom = 0;
  std::vector<uint8_t> coverage;
};

/// One face of a scalable font file. Lengths are in ems, so that a text breaks alike at every scale. Main thread only.
class Typeface {
 public:
  struct Glyph {
    Typeface* face;
    /// 0 is the face's picture for a character that it lacks.
    unsigned index;
    float advance;
    /// What it covers, from the pen.
    Rect bounds;
  };

  /// How much wider bold makes a glyph.
  static constexpr float kBoldGain = 1.0f / 28;

  // These throw for what is not a scalable font.
  static std::unique_ptr<Typeface> FromBytes(std::string bytes);
  static std::unique_ptr<Typeface> FromFile(const std::string& path, int faceIndex);
  ~Typeface();

  /// No two faces ever have the same.
  uint32_t Serial() const { return _serial; }
  float Ascent() const { return _ascent; }
  float LineHeight() const { return _lineHeight; }

  const Glyph& GlyphOf(char32_t character);
  float Kerning(unsigned leftGlyph, unsigned rightGlyph) const;
  /// The style's size is in pixels. A damaged glyph comes out empty.
  GlyphBitmap Draw(unsigned glyph, const GlyphStyle& style);

 private:
  Typeface();
  void Adopt(int openingError);

  std::string _bytes;
  FT_FaceRec_* _face = nullptr;
  uint32_t _serial;
  float _emsPerUnit = 0;
  float _ascent = 0;
  float _lineHeight = 0;
  std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace parlour
