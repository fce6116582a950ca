/*
 * Two mesh effects that change a graphic's vertices in ModifyMesh. TextSpacing moves the corners
 * in place, four to a character, while TextGradientColor takes the triangle stream, six vertices
 * to a quad, and builds the mesh anew from coloured bands.
 */
#include "client/ui/text_effects.h"

#include "base/log.h"
#include "base/utf.h"
#include "platform/gui/text/text.h"

namespace parlour {
namespace {

// The texture coordinates are blended with the position, so a glyph's picture stays in place where
// its quad is cut.
Vertex Between(const Vertex& from, const Vertex& to, float share) {
  return {Lerp(from.position, to.position, share), Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), share)),
          Lerp(from.uv, to.uv, share), Lerp(from.uv2, to.uv2, share)};
}

}  // namespace

// With a spacing of 2, the characters of "ab", a line break and "c" move by 0, 2, 4 and 0: the
// line break uses up a quad as well.
void TextSpacing::ModifyMesh(MeshBuilder& mesh) {
  std::span<Vertex> rest = mesh.Vertices();
  if (rest.empty()) return;
  auto* text = GetComponent<Text>();
  if (!text) return Log::Error("Missing Text component");
  int column = 0;
  // The quads are those of what is laid out, where an emoji text has one placeholder for a whole sequence.
  for (const char32_t character : ToUtf32(text->Shown())) {
    if (rest.size() < 4) break;
    for (Vertex& corner : rest.first(4)) corner.position.x += _textSpacing * column;
    rest = rest.subspan(4);
    column = character == U'\n' ? 0 : column + 1;
  }
}

void TextGradientColor::Describe(TypeBuilder<TextGradientColor, MeshEffect>& type) {
  type.Field("gradientColor", &Self::gradientColor, kSaved)
      .Field("isVertical", &Self::isVertical, kSaved)
      .Field("isMultiplyTextColor", &Self::isMultiplyTextColor, kSaved);
}

// The stream is taken before the clear, as the bands are built from it. Three keys turn each quad
// into two bands, 12 vertices; fewer than two keys make no band and leave the mesh empty.
void TextGradientColor::ModifyMesh(MeshBuilder& mesh) {
  const std::vector<Ref<GradientKey>> keys = gradientColor->Keys();
  const std::vector<Vertex> stream = mesh.Stream();
  mesh.Clear();
  for (auto quad = std::span(stream); quad.size() >= 6 && !keys.empty(); quad = quad.subspan(6)) {
    // The band's two sides run from `a` to `c` and from `b` to `d`.
    Vertex a = Recolored(quad[0], keys.front()->color);
    Vertex b = Recolored(quad[isVertical ? 1 : 4], keys.front()->color);
    const Vertex &c = quad[isVertical ? 4 : 1], &d = quad[2];
    for (size_t i = 1; i < keys.size(); ++i) {
      const bool isLast = i + 1 == keys.size();
      const float time = keys[i]->time;
      const Color color = isLast ? keys[i]->color : gradientColor->Evaluate(time);
      const Vertex e = Recolored(isLast ? d : Between(b, d, time), color);
      const Vertex f = Recolored(isLast ? c : Between(a, c, time), color);
      mesh.AddStream(std::array{a, b, e, e, f, a});
      // The far side of this band is the near side of the next, which leaves no gap between them.
      a = f;
      b = e;
    }
  }
}

Vertex TextGradientColor::Recolored(Vertex vertex, Color color) const {
  const Color32 own = vertex.color, given = Color32::From(color);
  // Dividing by 256 keeps the product within a byte: 255 times 128 gives 127, and 255 times 255
  // gives 254.
  const auto product = [](int x, int y) { return static_cast<unsigned char>(x * y / 256); };
  vertex.color = isMultiplyTextColor ? Color32{product(own.r, given.r), product(own.g, given.g),
                                               product(own.b, given.b), product(own.a, given.a)}
                                     : given;
  return vertex;
}

}  // namespace parlour
