/*
 * Packs glyph pictures into one texture page and remembers where each went. Find rounds the size,
 * looks the glyph up by its key, and otherwise draws it and has Reserve find room on a shelf. When
 * there is none it returns null, and the caller can call TurnPage and ask again. Entries and their
 * pointers last until the page is turned.
 */
#include "platform/gui/text/glyph_atlas.h"

#include <algorithm>

namespace parlour {
namespace {

/// Keeps filtering from cutting a glyph's edge off or reaching into its neighbour.
constexpr int kMargin = 1;
constexpr int kShelfStep = 4;
constexpr float kSizesPerPixel = 4;

uint64_t KeyOf(const Typeface::Glyph& glyph, const GlyphStyle& style) {
  const auto size = static_cast<uint64_t>(style.size * kSizesPerPixel);
  // Italic is bit 0, bold bit 1, the size 14 bits from bit 2, the glyph index 20 bits from bit 16,
  // and the face's serial the rest. Sizes must stay below 4096 pixels to fit.
  return uint64_t{glyph.face->Serial()} << 36 | uint64_t{glyph.index} << 16 | size << 2 | style.bold << 1 |
         style.italic;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static auto& atlas = *new GlyphAtlas;
  return atlas;
}

Texture2D& GlyphAtlas::Page() {
  if (!_page) TurnPage();
  return *_page;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Typeface::Glyph& glyph, GlyphStyle style) {
  Texture2D& page = Page();
  // To quarter pixels, so that near sizes share a picture: 12.6 becomes 12.5. KeyOf relies on
  // this, as it cuts off fractions.
  style.size = std::round(style.size * kSizesPerPixel) / kSizesPerPixel;
  const uint64_t key = KeyOf(glyph, style);
  if (const auto found = _entries.find(key); found != _entries.end()) return &found->second;

  const GlyphBitmap bitmap = glyph.face->Draw(glyph.index, style);
  // An empty entry is stored, so a space is not drawn again or mistaken for a lack of room.
  if (bitmap.coverage.empty()) return &_entries[key];
  const auto cell = Reserve(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
  if (!cell) return nullptr;
  page.SetBytes({cell->x + kMargin, cell->y + kMargin, bitmap.width, bitmap.height}, bitmap.coverage);

  const Vector2 size(cell->width, cell->height), place(cell->x, cell->y);
  const Vector2 corner(bitmap.left - kMargin, bitmap.bottom - kMargin);
  return &(_entries[key] = {Rect::Between(corner, corner + size),
                            Rect::Between(place / page.Size(), (place + size) / page.Size())});
}

void GlyphAtlas::TurnPage() {
  // 512, 1024, 2048, 4096, and then 4096 each time.
  const int side = _page ? std::min(_page->Width() * 2, kMaxSide) : kFirstSide;
  _page = New<Texture2D>(side, side, TextureFormat::Alpha);
  _page->SetName("Glyphs");
  _shelves.clear();
  _entries.clear();
}

std::optional<PixelRect> GlyphAtlas::Reserve(int width, int height) {
  // Rounded up, so that glyphs of similar height share a shelf: 17 becomes 20.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      _shelves, [&](const Shelf& each) { return each.height == shelfHeight && each.used + width <= _page->Width(); });
  if (shelf == _shelves.end()) {
    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (y + shelfHeight > _page->Height() || width > _page->Width()) return std::nullopt;
    shelf = _shelves.insert(shelf, {y, shelfHeight, 0});
  }
  return PixelRect{std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
}

}  // namespace parlour
