/*
 * Renders SVG drawings to PNG and joins the pictures of an atlas folder into one PNG with a list
 * of sprites. Drawings are converted first, so an atlas folder holds only bitmaps and settings
 * when its pieces are read. The pieces are then placed in rows, copied with a margin, and
 * described by rectangles in the settings beside the picture. Results go back into the same tree,
 * and a PNG that exists already is an error.
 */
#include "packer/pictures.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "base/maths.h"
#include "platform/meta/json_reader.h"
#include "platform/render/bitmap.h"

namespace parlour {
namespace {

const std::string kSettings = ".json";
constexpr std::string_view kSvg = ".svg";
constexpr std::string_view kAtlas = ".atlas/";
/// Each sprite's edge is repeated this far, so that filtering does not reach its neighbours.
constexpr int kMargin = 2;
constexpr int kNarrowestAtlas = 1024;

// Ties an object of a C library to its release function, so that it is also freed when an error is
// thrown. A null pointer is not released.
template <class T, class Release>
auto Own(T* object, Release release) {
  return std::unique_ptr<T, Release>(object, release);
}

// Cairo stores colours multiplied by their alpha. Half-transparent red arrives as alpha 128 and
// red 128, and 128 * 255 / 128 gives back 255. With an alpha of 0 the colour is lost, and the test
// avoids a division by zero.
Color32 WithoutPremultiplication(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  const auto channel = [&](int shift) { return static_cast<uint8_t>(alpha ? (argb >> shift & 255) * 255 / alpha : 0); };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Bitmap RenderSvg(std::string_view source) {
  GError* failure = nullptr;
  // Takes over the GError and frees it once its message is copied. It may be called only after a
  // library call has set the failure.
  const auto fail = [&] { throw Error(std::string(Own(failure, g_error_free)->message)); };
  const auto* bytes = reinterpret_cast<const guint8*>(source.data());
  const auto svg = Own(rsvg_handle_new_from_data(bytes, source.size(), &failure), g_object_unref);
  if (!svg) fail();
  RsvgRectangle area{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height)) {
    throw Error("the drawing needs a width and a height");
  }
  Bitmap picture(RoundToInt(area.width), RoundToInt(area.height));
  const auto surface =
      Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height), cairo_surface_destroy);
  if (!rsvg_handle_render_document(svg.get(), Own(cairo_create(surface.get()), cairo_destroy).get(), &area, &failure)) {
    fail();
  }
  // Cairo may hold back drawing until the flush, so the pixels must not be read earlier.
  cairo_surface_flush(surface.get());
  const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
  // Cairo's rows run from the top down and the Bitmap's from the bottom up, so the first row read
  // goes to y = height - 1. Rows of 32-bit pixels have no padding, which lets one pointer run
  // through them all.
  for (int y = picture.height; y-- > 0;) {
    for (int x = 0; x < picture.width; ++x) picture.At(x, y) = WithoutPremultiplication(*pixel++);
  }
  return picture;
}

struct Piece {
  Bitmap picture;
  Json sprite;
  /// In the atlas, with its margin.
  PixelRect place;
};

std::vector<Piece> ReadPieces(const FileTree& folder) {
  std::vector<Piece> pieces;
  for (const auto& file : folder) {
    const std::string& path = file.first;
    if (path.ends_with(kSettings)) continue;
    AtPlace(path, [&] {
      // The sprite starts from the picture's own settings, such as a border; the name is set here
      // and the rectangle in AddAtlas.
      Json sprite = folder.contains(path + kSettings) ? ParseJson(folder.at(path + kSettings)) : Json::object();
      sprite["name"] = path.substr(0, path.rfind('.'));
      pieces.push_back({Bitmap::Decode(file.second), std::move(sprite), {}});
    });
  }
  return pieces;
}

/// Lays the pieces out in rows, the tallest first, and returns the space that they take.
PixelRect Arrange(std::vector<Piece>& pieces) {
  // The sort is stable, so pieces of equal height keep the order of their paths and the same
  // sources give the same atlas.
  std::ranges::stable_sort(pieces, std::greater(), [](const Piece& piece) { return piece.picture.height; });
  int width = kNarrowestAtlas;
  // The atlas is widened for the widest piece, so that each piece fits into a row of its own at
  // least.
  for (const Piece& piece : pieces) width = std::max(width, piece.picture.width + 2 * kMargin);
  PixelRect all, last;
  for (Piece& piece : pieces) {
    piece.place = {last.x + last.width, last.y, piece.picture.width + 2 * kMargin, piece.picture.height + 2 * kMargin};
    // A piece that would pass the right edge starts a row below everything so far. Pictures of
    // 1020x20 and 8x8 take 1024x24 and 12x12 with margins: the first fills the row at 0, the
    // second goes to (0, 24), and the result is 1024x36.
    if (piece.place.x + piece.place.width > width) piece.place = {0, all.height, piece.place.width, piece.place.height};
    all = all.Union(last = piece.place);
  }
  return all;
}

void AddPicture(FileTree& sources, const std::string& name, const Bitmap& picture) {
  if (!sources.emplace(name + ".png", picture.EncodePng()).second) throw Error("{}.png exists already", name);
}

void AddAtlas(FileTree& sources, const std::string& name, std::vector<Piece> pieces) {
  const PixelRect size = Arrange(pieces);
  Bitmap atlas(size.width, size.height);
  Json settings;
  for (auto& [picture, sprite, place] : pieces) {
    for (int y = 0; y < place.height; ++y) {
      for (int x = 0; x < place.width; ++x) {
        // Clamping repeats the edge: for a picture 8 wide, x runs from 0 to 11, and columns 0 and
        // 1 copy the first column, 10 and 11 the last.
        atlas.At(place.x + x, place.y + y) =
            picture.At(std::clamp(x - kMargin, 0, picture.width - 1), std::clamp(y - kMargin, 0, picture.height - 1));
      }
    }
    // The rectangle leaves out the margin: a place at (0, 24) gives a sprite at (2, 26).
    sprite["rect"] = {place.x + kMargin, place.y + kMargin, picture.width, picture.height};
    settings["sprites"].push_back(sprite);
  }
  AddPicture(sources, name, atlas);
  sources[name + ".png" + kSettings] = settings.dump();
}

}  // namespace

void PreparePictures(FileTree& sources) {
  // Names are collected before any change, because the loops below extract and add entries of the
  // map being walked here.
  std::vector<std::string> drawings;
  std::set<std::string> atlases;
  for (const auto& [path, bytes] : sources) {
    if (path.ends_with(kSvg)) drawings.push_back(path);
    // "ui.atlas/top.svg" gives "ui". The set keeps one entry however many files the folder has.
    if (const size_t end = path.find(kAtlas); end != path.npos) atlases.insert(path.substr(0, end));
  }
  for (const std::string& path : drawings) {
    const std::string name = path.substr(0, path.size() - kSvg.size());
    AtPlace(path, [&] { AddPicture(sources, name, RenderSvg(sources.extract(path).mapped())); });
    // "top.svg.json" becomes "top.png.json", where ReadPieces looks for it. Without settings the
    // extracted node is empty and nothing is added.
    if (const auto settings = sources.extract(path + kSettings)) sources[name + ".png" + kSettings] = settings.mapped();
  }
  for (const std::string& name : atlases) {
    const std::string folder = name + std::string(kAtlas);
    AtPlace(folder, [&] { AddAtlas(sources, name, ReadPieces(TakeFolder(sources, folder))); });
  }
}

}  // namespace parlour
