#pragma once

#include "platform/gui/text/text_generator.h"
#include "platform/render/texture.h"
#include "platform/render/vertex.h"

namespace parlour {

struct GlyphQuads {
  /// Upper left, upper right, lower right and lower left for each of the generator's characters, so the last four stand
  /// for the end of the text. A character that shows nothing has all four at its cursor.
  std::vector<Vertex> vertices;
  /// The atlas page that they are on.
  Ref<Texture2D> texture;
};

/// Puts the glyphs into the atlas, drawn `pixelsPerUnit` finely, and each quad on that grid. The colour of a tag keeps
/// the alpha of `color` as a factor.
GlyphQuads MakeGlyphQuads(const TextGenerator& generator, Color color, float pixelsPerUnit);

}  // namespace parlour
