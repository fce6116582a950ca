/*
 * Fills a texture with emoji from the device's colour font and points text quads at them. CellOf
 * returns a known cell at once, or loads the picture, scales it into the next free cell pixel by
 * pixel through Sample, and remembers the place. ShowEmoji then writes that place into the second
 * texture coordinates of a character's quad. The font face is opened once, on the first picture
 * asked for, and kept.
 */
#include "platform/gui/text/emoji_sheet.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <algorithm>

namespace parlour {
namespace {

/// Filtering must not reach the neighbouring cells.
constexpr float kInsetsAcross = 64;

/// Null when the device has no font of coloured bitmaps.
FT_Face OpenColorFace() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("emoji:color=true:outline=false"));
  FcResult result;
  FcPattern* match = config && wanted ? FcFontMatch(config, wanted, &result) : nullptr;
  FcChar8* path = nullptr;
  static FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The path belongs to the match, so the face has to be opened before the match is destroyed.
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && !FT_Init_FreeType(&library)) {
    FT_New_Face(library, reinterpret_cast<const char*>(path), 0, &face);
  }
  if (match) FcPatternDestroy(match);
  if (wanted) FcPatternDestroy(wanted);
  if (config) FcConfigDestroy(config);
  // Fontconfig returns the nearest match, which need not have colour, so this is checked here. The
  // last of the fixed sizes is selected; a face without any fails the selection and is refused.
  return face && FT_HAS_COLOR(face) && !FT_Select_Size(face, face->num_fixed_sizes - 1) ? face : nullptr;
}

/// In rows from the top, as blue, green, red and alpha, with alpha multiplied in. Good until the next call.
const FT_Bitmap* LoadPicture(char32_t character) {
  static const FT_Face face = OpenColorFace();
  const FT_UInt glyph = face ? FT_Get_Char_Index(face, character) : 0;
  // Glyph 0 is the font's picture for a missing character, and counts as not found.
  if (!glyph || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR)) return nullptr;
  return face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA ? &face->glyph->bitmap : nullptr;
}

/// The mean of what a cell's pixel, counted from the upper left, covers of the picture centred in the cell.
Color Sample(const FT_Bitmap& picture, glm::ivec2 pixel) {
  const glm::ivec2 size(picture.width, picture.rows);
  const int side = std::max(size.x, size.y);
  // The longer side fills the cell. For a picture 136 wide and 128 high, the cell's top row covers
  // picture rows -4 to -2, which do not exist, and so stays clear.
  const glm::ivec2 from = pixel * side / EmojiSheet::kCellSide - (side - size) / 2;
  // At least one picture pixel, or a picture smaller than the cell would leave gaps.
  const glm::ivec2 to = glm::max(from + 1, (pixel + 1) * side / EmojiSheet::kCellSide - (side - size) / 2);
  Vector4 sum(0);
  for (int y = std::max(from.y, 0); y < std::min(to.y, size.y); ++y) {
    for (int x = std::max(from.x, 0); x < std::min(to.x, size.x); ++x) {
      const uint8_t* bytes = picture.buffer + ptrdiff_t{y} * picture.pitch + ptrdiff_t{x} * 4;
      sum += Vector4(bytes[2], bytes[1], bytes[0], bytes[3]);
    }
  }
  if (sum.w == 0) return Color::Clear();
  // Dividing by the summed alpha undoes the multiplied-in alpha. The area counts the parts outside
  // the picture too, so edges fade out.
  return {sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / (255.0f * (to.x - from.x) * (to.y - from.y))};
}

}  // namespace

void ShowEmoji(MeshBuilder& mesh, size_t character, const Rect& cell) {
  if (character >= mesh.Vertices().size() / 4) return;
  const std::span<Vertex> quad = mesh.Vertices().subspan(character * 4, 4);
  // A quad stored as upper left, upper right, lower right, lower left now runs the other way from
  // the lower left, as the names below expect.
  std::ranges::reverse(quad);
  Vertex &lowerLeft = quad[0], &lowerRight = quad[1], &upperRight = quad[2], &upperLeft = quad[3];
  // Height less width: a quad 10 wide and 12 high grows by 2. The left edge stays in place.
  const float growth = upperLeft.position.x + (upperRight.position.y - lowerRight.position.y) - upperRight.position.x;
  upperRight.position.x += growth;
  lowerRight.position.x += growth;

  // One pixel for a cell of EmojiSheet::kCellSide. It also keeps the first cell's corner off zero,
  // which the shader takes to mean no emoji.
  const Vector2 inset = cell.Size() / kInsetsAcross;
  lowerLeft.uv2 = cell.Min() + inset;
  upperRight.uv2 = cell.Max() - inset;
  lowerRight.uv2 = {upperRight.uv2.x, lowerLeft.uv2.y};
  upperLeft.uv2 = {lowerLeft.uv2.x, upperRight.uv2.y};
}

EmojiSheet::EmojiSheet(int cellsAcross)
    : _cellsAcross(cellsAcross), _page(New<Texture2D>(cellsAcross * kCellSide, cellsAcross * kCellSide)) {}

std::optional<Rect> EmojiSheet::CellOf(char32_t character) {
  if (const auto found = _cells.find(character); found != _cells.end()) return found->second;
  // Cells are never given up, so the count is the next free index. A character without a picture
  // is not remembered and is looked up again on the next call.
  const int index = static_cast<int>(_cells.size());
  const FT_Bitmap* picture = index < _cellsAcross * _cellsAcross ? LoadPicture(character) : nullptr;
  if (!picture) return std::nullopt;

  const glm::ivec2 corner = glm::ivec2(index % _cellsAcross, index / _cellsAcross) * kCellSide;
  for (int y = 0; y < kCellSide; ++y) {
    for (int x = 0; x < kCellSide; ++x) {
      // Picture rows run from the top and page rows from the bottom. With 32 cells across, index
      // 33 has its corner at (64, 64) and its picture's top row goes to page row 127.
      _page->SetPixel(corner.x + x, corner.y + kCellSide - 1 - y, Color32::From(Sample(*picture, {x, y})));
    }
  }
  return _cells[character] =
             Rect::Between(Vector2(corner) / _page->Size(), Vector2(corner + kCellSide) / _page->Size());
}

}  // namespace parlour
