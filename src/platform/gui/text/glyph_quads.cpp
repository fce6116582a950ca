/*
 * Turns a laid-out text into textured quads, four vertices for each placed character. An attempt
 * looks the glyphs up in the shared atlas and builds the whole list. When a glyph finds no room,
 * the list is thrown away, the page is turned and the text is placed anew, so the quads of one
 * result refer to a single page.
 */
#include "platform/gui/text/glyph_quads.h"

#include "platform/gui/text/glyph_atlas.h"

namespace parlour {
namespace {

/// Larger glyphs are magnified.
constexpr float kMaxPixelSize = 256;

void AppendQuad(std::vector<Vertex>& vertices, const Rect& rect, Color32 color, const Rect& uv) {
  for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
    vertices.push_back({{rect.Min() + rect.Size() * corner, 0}, color, uv.Min() + uv.Size() * corner});
  }
}

/// None when the atlas's page has run full.
std::optional<std::vector<Vertex>> PlaceGlyphs(const TextGenerator& generator, Color color, float pixelsPerUnit,
                                               float maxPixelSize) {
  std::vector<Vertex> vertices;
  vertices.reserve(generator.Characters().size() * 4);
  for (const PlacedLine& line : generator.Lines()) {
    for (int i = line.start, end = generator.EndOf(line); i != end; ++i) {
      const PlacedCharacter& character = generator.Characters()[i];
      const Color32 shade = Color32::From(character.color ? *character.color * Color{1, 1, 1, color.a} : color);
      if (!character.glyph) {
        // The empty quad keeps the indexing intact: character i owns the vertices 4i to 4i + 3.
        AppendQuad(vertices, {character.cursor.x, character.cursor.y}, shade, {});
        continue;
      }

      GlyphStyle style = character.style;
      style.size = std::clamp(style.size * pixelsPerUnit, 1.0f, maxPixelSize);
      const GlyphAtlas::Entry* entry = GlyphAtlas::Shared().Find(*character.glyph, style);
      if (!entry) return std::nullopt;
      // Undoes the clamp along with the scale: size 200 at 2 pixels per unit is drawn at 256
      // pixels, not 400, and 200 / 256 = 0.78 units per pixel stretch it back to its laid-out
      // size.
      const float unitsPerPixel = character.style.size / style.size;
      // Rounds to whole pixels: at 2 pixels per unit, 10.3 becomes floor(20.6 + 0.5) / 2 = 10.5.
      const Vector2 pen = glm::floor(Vector2(character.cursor.x, line.baseline) * pixelsPerUnit + 0.5f) / pixelsPerUnit;
      AppendQuad(vertices,
                 Rect::Between(pen + entry->bounds.Min() * unitsPerPixel, pen + entry->bounds.Max() * unitsPerPixel),
                 shade, entry->uv);
    }
  }
  return vertices;
}

}  // namespace

GlyphQuads MakeGlyphQuads(const TextGenerator& generator, Color color, float pixelsPerUnit) {
  if (!std::isnormal(pixelsPerUnit) || pixelsPerUnit < 0) pixelsPerUnit = 1;
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  bool pageIsOwn = false;
  // The first failure only turns the page, which other texts may have filled. The limit stays at 1
  // or more, as the clamp in PlaceGlyphs requires.
  for (float maxPixelSize = kMaxPixelSize; maxPixelSize >= 1; pageIsOwn = true) {
    if (auto vertices = PlaceGlyphs(generator, color, pixelsPerUnit, maxPixelSize)) {
      return {std::move(*vertices), &atlas.Page()};
    }
    // A text that fills the largest page by itself is drawn more coarsely.
    if (pageIsOwn && atlas.Page().Width() == GlyphAtlas::kMaxSide) maxPixelSize /= 2;
    atlas.TurnPage();
  }
  throw Error("the text has too many glyphs to be drawn");
}

}  // namespace parlour
