#pragma once

#include "platform/gui/text/typeface.h"
#include "platform/render/texture.h"

namespace parlour {

/// The texture that the glyphs of all fonts and sizes are drawn from. A glyph never moves: a full page is left, as it
/// is, to the meshes that use it, and a larger, empty one takes its place. Main thread only.
class GlyphAtlas {
 public:
  struct Entry {
    /// In pixels from the pen, with a clear margin; empty for a glyph that covers nothing.
    Rect bounds;
    Rect uv;
  };

  static constexpr int kFirstSide = 512;
  static constexpr int kMaxSide = 4096;

  static GlyphAtlas& Shared();

  Texture2D& Page();
  /// The glyph on the present page, where it is drawn when it is new. Null when there is no room for it.
  /// The style's size is in pixels.
  const Entry* Find(const Typeface::Glyph& glyph, GlyphStyle style);
  void TurnPage();

 private:
  /// A strip that is filled from the left with glyphs of about its height.
  struct Shelf {
    int y, height, used;
  };

  std::optional<PixelRect> Reserve(int width, int height);

  Ref<Texture2D> _page;
  std::vector<Shelf> _shelves;
  std::unordered_map<uint64_t, Entry> _entries;
};

}  // namespace parlour
