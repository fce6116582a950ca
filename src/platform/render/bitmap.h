#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace parlour {

/// Whole pixels, counted from the lower left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  PixelRect Intersection(const PixelRect& other) const;
  /// The smallest rectangle around both.
  PixelRect Union(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, in rows from the bottom. Usable on any thread.
class Bitmap {
 public:
  static constexpr int kMaxSide = 8192;
  /// Throws unless both sides are from 1 to kMaxSide.
  static void CheckSize(int64_t width, int64_t height);

  /// Reads PNG or JPEG, whichever the bytes are. Throws when they are damaged or the picture is too large.
  static Bitmap Decode(std::string_view bytes);

  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

  PixelRect Bounds() const { return {0, 0, width, height}; }
  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  /// Without an alpha channel when the picture is opaque throughout.
  std::string EncodePng() const;
  /// The quality is brought into 1 to 100.
  std::string EncodeJpeg(int quality) const;

  int width;
  int height;
  std::vector<Color32> pixels;
};

/// A PNG or JPEG picture that a thread in the background decodes, in the order in which they were made. Whoever needs
/// the pixels before that thread has come to them decodes them there and then, so that nobody waits behind others.
/// It keeps its bytes, which are far smaller than its pixels, so that they can be decoded again.
class PendingPicture {
 public:
  /// Reads the size at once. Throws as Bitmap::Decode does for bytes that do not begin as a picture's.
  explicit PendingPicture(std::string bytes);

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// The pixels that Bitmap::Decode gives, as bytes, waiting for them if they are being decoded. Throws what decoding
  /// threw. Each later call decodes them afresh, there and then.
  std::vector<uint8_t> TakePixels();

  /// Shared with the thread that decodes it.
  struct State;

 private:
  std::shared_ptr<State> _state;
  int _width;
  int _height;
};

}  // namespace parlour
