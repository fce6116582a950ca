#pragma once

#include "platform/assets/asset.h"
#include "platform/render/bitmap.h"
#include "platform/render/gpu_object.h"

namespace parlour {

enum class FilterMode { Point, Bilinear, Trilinear };
PARLOUR_ENUM(FilterMode, "Engine.FilterMode", {"Point", Point}, {"Bilinear", Bilinear}, {"Trilinear", Trilinear});

enum class TextureWrap { Repeat, Clamp };
PARLOUR_ENUM(TextureWrap, "Engine.TextureWrap", {"Repeat", Repeat}, {"Clamp", Clamp});

/// Numbered by bytes a pixel. An Alpha texture reads and draws as white with that alpha.
enum class TextureFormat { Alpha = 1, Rgb = 3, Rgba = 4 };
PARLOUR_ENUM(TextureFormat, "Engine.TextureFormat", {"Alpha", Alpha}, {"Rgb", Rgb}, {"Rgba", Rgba});

/// A picture that can be drawn with. Pixels and texture coordinates count from the lower left.
class Texture : public Asset {
  PARLOUR_CLASS(Texture, Asset, "Engine.Texture");

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vector2 Size() const { return {_width, _height}; }
  PixelRect Bounds() const { return {0, 0, _width, _height}; }

  /// Brings the graphics card's copy up to date and binds it to that texture unit. `nearest` is for a draw that puts
  /// the centre of each texel on the centre of one pixel: there sampling the nearest texel gives what blending four
  /// would, for less work. It holds while the full-size level is the one sampled.
  void Bind(int unit, bool nearest = false);

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrap wrapMode = TextureWrap::Clamp;

 protected:
  Texture(int width, int height) { SetSize(width, height); }

  void SetSize(int width, int height);
  /// Binds the texture with new, undefined content of its present size.
  void Allocate(TextureFormat format, bool mipmaps);
  /// Fills a region of the bound texture from rows that are as long as its own.
  void Send(PixelRect region, TextureFormat format, const uint8_t* first);

  GpuObject _texture{GpuObject::Kind::Texture};

 private:
  struct Sampling {
    FilterMode filter;
    TextureWrap wrap;
    int firstLevel;
    int anisotropy;
    bool operator==(const Sampling&) const = default;
  };

  /// Leaves the texture bound, with its present content.
  virtual void Upload() = 0;

  int _width = 0;
  int _height = 0;
  int _levels = 1;
  std::optional<Sampling> _sampling;
};

/// A texture whose pixels are kept in memory, where they can be read and written. It needs no graphics card until it
/// is drawn; then only the region that has changed is sent. The pixels of a picture that nobody has changed are kept
/// as the picture, once the graphics card has them, and decoded again for whoever needs them after that.
class Texture2D final : public Texture {
  PARLOUR_CLASS(Texture2D, Texture, "Engine.Texture2D");

  static constexpr int kDefaultJpegQuality = 75;

  /// All bytes are 0 at first. Throws for an absurd size or an unknown format.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::Rgba, bool mipmaps = false);
  explicit Texture2D(const Bitmap& picture, bool mipmaps = false);
  /// Has the picture's size at once, and its pixels from when they are first needed.
  explicit Texture2D(PendingPicture picture, bool mipmaps = false);
  /// One opaque white pixel.
  static Texture2D& White();

  TextureFormat Format() const { return _format; }
  bool HasMipmaps() const { return _mipmaps; }
  /// What the old and the new size share keeps its content and its pixel positions; the rest is 0.
  void Resize(int width, int height);

  /// A place outside follows the wrap mode.
  Color32 Pixel(int x, int y) const;
  /// A place outside is passed over.
  void SetPixel(int x, int y, Color32 color);
  /// Blends four pixels, of which pixel (x, y) lies at (x / width, y / height).
  Color PixelBilinear(float u, float v) const;
  // In rows from the bottom. These throw unless the region lies inside and the colours fill it.
  std::vector<Color> Pixels(PixelRect region) const;
  void SetPixels(PixelRect region, const std::vector<Color>& colors);
  /// The same for bytes in the texture's own format, without gaps between the rows.
  void SetBytes(PixelRect region, std::span<const uint8_t> bytes);
  /// Copies a region of the active render texture, or of the screen when there is none, to (x, y).
  void ReadPixels(Rect source, int x = 0, int y = 0);
  /// Changes show by themselves when the texture is next drawn. This sends them now, where there is a graphics card.
  void Apply();

  Bitmap ToBitmap() const;
  /// Takes the size and content of a PNG or JPEG picture. False, with nothing changed, when it cannot be read.
  bool LoadImage(ByteView bytes);
  /// Waits for the pixels of a picture that is still being decoded. Throws when they cannot be decoded, and leaves
  /// them transparent. Anything else that needs them then logs that error instead.
  void AwaitPixels() const;

 private:
  void Upload() override;
  /// Returns the number of its pixels.
  size_t CheckRegion(PixelRect region) const;
  size_t PixelSize() const { return static_cast<size_t>(_format); }
  size_t OffsetOf(int x, int y) const { return (static_cast<size_t>(y) * Width() + x) * PixelSize(); }
  const std::vector<uint8_t>& Bytes() const {
    if (_picture && _bytes.empty()) [[unlikely]]
      SettlePixels();
    return _bytes;
  }
  /// For a change: the pixels are no longer the picture's.
  std::vector<uint8_t>& ChangedBytes() {
    Bytes();
    _picture.reset();
    return _bytes;
  }
  void SettlePixels() const;
  Color32 Load(int x, int y) const;
  void Store(int x, int y, Color32 color);
  void Take(const Bitmap& picture);

  TextureFormat _format;
  bool _mipmaps;
  // The picture that the pixels are, while nobody has changed them. They come from it when they are needed, also by a
  // reader; until then the bytes are empty.
  mutable std::optional<PendingPicture> _picture;
  mutable std::vector<uint8_t> _bytes;
  PixelRect _changed;
};

}  // namespace parlour
