/*
 * Keeps a texture as bytes in memory and as an object on the graphics card, and brings the second
 * up to date from the first when it is bound. Writing pixels only alters bytes and widens
 * _changed; Bind calls Upload, which sends that region and empties it. A new size drops the
 * graphics object, so the next Upload allocates another and sends everything. Pixels of a pending
 * picture are fetched through Bytes() when first needed, and dropped after sending for as long as
 * nobody has changed them.
 */
#include "platform/render/texture.h"

#include <GLES3/gl3.h>
// This builds on the one above.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>

#include "base/log.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/render_texture.h"

namespace parlour {
namespace {

struct GlFormat {
  GLenum storage;
  GLenum layout;
};

// The storage is the sized format that the card keeps, the layout is how the bytes in memory are
// arranged. A number outside the enum gets past the switch and throws.
GlFormat GlFormatOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha: return {GL_R8, GL_RED};
    case TextureFormat::Rgb: return {GL_RGB8, GL_RGB};
    case TextureFormat::Rgba: return {GL_RGBA8, GL_RGBA};
  }
  throw Error("there is no texture format {}", static_cast<int>(format));
}

// Only shrinking uses mipmaps. Bilinear blends four texels of the one nearest level, Trilinear
// blends two levels as well; without mipmaps the two are the same.
GLint ShrinkingFilter(FilterMode filter, bool mipmaps) {
  if (filter == FilterMode::Point) return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
  if (!mipmaps) return GL_LINEAR;
  return filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

// Needs a current context. Setting the anisotropy where the extension is absent would raise a GL
// error.
bool HasAnisotropy() {
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions.find("GL_EXT_texture_filter_anisotropic") != extensions.npos;
}

// Two samplers are shared by all textures, index 0 for Clamp and 1 for Repeat. The array is never
// deleted, so its destructors do not run at exit.
GLuint NearestSampler(TextureWrap wrap) {
  static auto& samplers =
      *new std::array<GpuObject, 2>{GpuObject(GpuObject::Kind::Sampler), GpuObject(GpuObject::Kind::Sampler)};
  GpuObject& sampler = samplers[wrap == TextureWrap::Repeat];
  // Asked before Name() is called for a new sampler, because Name() brings the object into being;
  // only a fresh one needs its parameters set.
  if (sampler.Exists()) return sampler.Name();
  const GLuint name = sampler.Name();
  glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glSamplerParameteri(name, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return name;
}

// The remainder of a negative number is negative in C++, hence the second step: place -1 in size 4
// gives -1, then 3. Clamp gives 0 for it.
int Wrapped(int place, int size, TextureWrap wrap) {
  return wrap == TextureWrap::Repeat ? (place % size + size) % size : std::clamp(place, 0, size - 1);
}

}  // namespace

void Texture::Describe(TypeBuilder<Texture, Asset>& type) {
  type.Property("width", &Texture::Width)
      .Property("height", &Texture::Height)
      .Field("filterMode", &Texture::filterMode, kSaved | kScript)
      .Field("wrapMode", &Texture::wrapMode, kSaved | kScript);
}

void Texture::SetSize(int width, int height) {
  Bitmap::CheckSize(width, height);
  _width = width;
  _height = height;
  // Storage from glTexStorage2D cannot change its size, so the object goes and the next Upload
  // makes another.
  _texture.Reset();
}

void Texture::Allocate(TextureFormat format, bool mipmaps) {
  _texture.Reset();
  // A new object has GL's default parameters, so Bind must set them all again.
  _sampling.reset();
  // Counts the levels down to a single pixel: 256x64 has a longer side of 256, which is 9 bits
  // wide, so 9 levels.
  _levels = mipmaps ? std::bit_width(static_cast<unsigned>(std::max(_width, _height))) : 1;
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, _levels, GlFormatOf(format).storage, _width, _height);
  if (format != TextureFormat::Alpha) return;
  // The card holds an Alpha texture in its red channel alone. The swizzle makes shaders read 1 for
  // red, green and blue, and that channel as alpha.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void Texture::Send(PixelRect region, TextureFormat format, const uint8_t* first) {
  // GL assumes rows padded to 4 bytes by default. An Rgb row of 3 pixels has 9 bytes and would be
  // read as 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The region's rows lie a whole texture row apart in memory, however narrow the region is.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, _width);
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GlFormatOf(format).layout,
                  GL_UNSIGNED_BYTE, first);
  if (_levels == 1) return;
  // Bind may have raised the base level, and glGenerateMipmap builds from the base level on.
  // Without this the levels between would keep old content.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glGenerateMipmap(GL_TEXTURE_2D);
  // The base level has just been altered behind the back of the cached sampling, so the next Bind
  // must set it again.
  _sampling.reset();
}

void Texture::Bind(int unit, bool nearest) {
  // The unit is chosen first because Upload binds the texture to whichever unit is active.
  glActiveTexture(GL_TEXTURE0 + unit);
  Upload();
  const bool mipmaps = _levels > 1;
  // The limit cannot go past the last level: with a limit of 2, a texture of one level still
  // starts at 0.
  const Sampling sampling{filterMode, wrapMode, std::clamp(QualitySettings::mipmapLimit, 0, _levels - 1),
                          std::clamp(QualitySettings::anisotropy, 1, 16)};
  // A sampler object overrides the texture's own sampling, which is kept for the draws that need it.
  const bool override = nearest && sampling.firstLevel == 0 && filterMode != FilterMode::Point;
  // Binding 0 matters as much: a sampler left on this unit by an earlier draw would override this
  // texture's own parameters.
  glBindSampler(unit, override ? NearestSampler(wrapMode) : 0);
  // The filter and wrap modes are plain fields that anyone may set, so they are compared at each
  // bind. An empty _sampling equals nothing, which forces the calls after Allocate or a mipmap
  // rebuild.
  if (std::exchange(_sampling, sampling) == sampling) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, ShrinkingFilter(filterMode, mipmaps));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, wrapMode == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (!mipmaps) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, sampling.firstLevel);
  if (HasAnisotropy()) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
}

void Texture2D::Describe(TypeBuilder<Texture2D, Texture>& type) {
  using Colors = const std::vector<Color>&;
  type.Factory([](int width, int height, TextureFormat format,
                  bool mipmaps) { return New<Texture2D>(width, height, format, mipmaps); },
               Defaults(TextureFormat::Rgba, false))
      .Names("width, height, format, mipmaps")
      .Property("format", &Texture2D::Format)
      .Property("hasMipmaps", &Texture2D::HasMipmaps)
      .Method("Resize", &Texture2D::Resize)
      .Names("width, height")
      .Method("GetPixel", [](const Texture2D& self, int x, int y) { return self.Pixel(x, y).ToColor(); })
      .Names("x, y")
      .Method("SetPixel", [](Texture2D& self, int x, int y, Color color) { self.SetPixel(x, y, Color32::From(color)); })
      .Names("x, y, color")
      .Method("GetPixelBilinear", &Texture2D::PixelBilinear)
      .Names("u, v")
      .Method("GetPixels", [](const Texture2D& self) { return self.Pixels(self.Bounds()); })
      .Method("GetPixels",
              [](const Texture2D& self, int x, int y, int width, int height) {
                return self.Pixels({x, y, width, height});
              })
      .Names("x, y, width, height")
      .Method("SetPixels", [](Texture2D& self, Colors colors) { self.SetPixels(self.Bounds(), colors); })
      .Names("colors")
      .Method("SetPixels",
              [](Texture2D& self, int x, int y, int width, int height, Colors colors) {
                self.SetPixels({x, y, width, height}, colors);
              })
      .Names("x, y, width, height, colors")
      .Method("ReadPixels", &Texture2D::ReadPixels, Defaults(0, 0))
      .Names("source, x, y")
      .Method("Apply", &Texture2D::Apply)
      .Method("LoadImage", &Texture2D::LoadImage)
      .Names("bytes")
      .Method("EncodePng", [](const Texture2D& self) { return New<ByteArray>(self.ToBitmap().EncodePng()); })
      .Method(
          "EncodeJpeg",
          [](const Texture2D& self, int quality) { return New<ByteArray>(self.ToBitmap().EncodeJpeg(quality)); },
          Defaults(kDefaultJpegQuality))
      .Names("quality");
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height), _format(format), _mipmaps(mipmaps) {
  // Called only for its throw, before the format is used as the number of bytes in a pixel.
  GlFormatOf(format);
  // The offset of the row past the last is the size of the whole: 4x2 pixels in Rgba take 32
  // bytes.
  _bytes.resize(OffsetOf(0, height));
}

Texture2D::Texture2D(const Bitmap& picture, bool mipmaps) : Texture2D(1, 1, TextureFormat::Rgba, mipmaps) {
  Take(picture);
}

Texture2D::Texture2D(PendingPicture picture, bool mipmaps) : Texture2D(1, 1, TextureFormat::Rgba, mipmaps) {
  SetSize(picture.Width(), picture.Height());
  // Empty bytes beside a picture mean that the pixels are still to be fetched, so the one pixel
  // from the delegated constructor has to go.
  _bytes.clear();
  _picture.emplace(std::move(picture));
}

Texture2D& Texture2D::White() {
  static auto& white = *new Ref<Texture2D>;
  // The reference turns null if the texture is destroyed, and the next call then makes another.
  if (!white) white = New<Texture2D>(Bitmap(1, 1, {255, 255, 255, 255}));
  return *white;
}

void Texture2D::AwaitPixels() const {
  if (!_picture || !_bytes.empty()) return;
  // Transparent, should the decoding fail; they are then no longer the picture's.
  _bytes.assign(OffsetOf(0, Height()), 0);
  try {
    _bytes = _picture->TakePixels();
  } catch (...) {
    // Without the picture, later calls return early with the zeros instead of failing again, and
    // Upload keeps those bytes.
    _picture.reset();
    throw;
  }
}

// Lets readers and drawing carry on with transparent pixels. The error is logged once, since
// AwaitPixels drops the picture that failed.
void Texture2D::SettlePixels() const {
  try {
    AwaitPixels();
  } catch (const std::exception& error) {
    Log::Error("the picture \"{}\" cannot be shown: {}", Name(), error.what());
  }
}

// The size and format are set before OffsetOf, which depends on both. _changed needs no update,
// because SetSize drops the graphics object and Upload then sends everything.
void Texture2D::Take(const Bitmap& picture) {
  _picture.reset();
  SetSize(picture.width, picture.height);
  _format = TextureFormat::Rgba;
  const uint8_t* first = &picture.pixels[0].r;
  _bytes.assign(first, first + OffsetOf(0, Height()));
}

void Texture2D::Resize(int width, int height) {
  // The shared area, the old row size and the old pixels are all taken before SetSize, since each
  // depends on the old size. From 4x4 to 2x8 in Rgba, four rows of 8 bytes move from offsets 0,
  // 16, 32 and 48 to 0, 8, 16 and 24.
  const PixelRect kept = Bounds().Intersection({0, 0, width, height});
  const size_t oldRowSize = OffsetOf(0, 1);
  std::vector<uint8_t>& bytes = ChangedBytes();
  SetSize(width, height);
  const std::vector<uint8_t> old = std::exchange(bytes, std::vector<uint8_t>(OffsetOf(0, height)));
  for (int y = 0; y < kept.height; ++y) {
    std::copy_n(&old[y * oldRowSize], kept.width * PixelSize(), &_bytes[OffsetOf(0, y)]);
  }
}

// Does not check the place; callers wrap it or check their region first.
Color32 Texture2D::Load(int x, int y) const {
  const uint8_t* pixel = &Bytes()[OffsetOf(x, y)];
  if (_format == TextureFormat::Alpha) return {255, 255, 255, pixel[0]};
  return {pixel[0], pixel[1], pixel[2], _format == TextureFormat::Rgba ? pixel[3] : uint8_t{255}};
}

// Writes one byte of alpha, or the first three or four of the colour. Callers must check the place
// and widen _changed, or the card never gets the change.
void Texture2D::Store(int x, int y, Color32 color) {
  std::memcpy(&ChangedBytes()[OffsetOf(x, y)], _format == TextureFormat::Alpha ? &color.a : &color.r, PixelSize());
}

Color32 Texture2D::Pixel(int x, int y) const {
  return Load(Wrapped(x, Width(), wrapMode), Wrapped(y, Height(), wrapMode));
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  Store(x, y, color);
  _changed = _changed.Union({x, y, 1, 1});
}

// With a width of 4, u = 0.375 falls at 1.5, halfway between pixels 1 and 2. Neighbours past the
// edge follow the wrap mode through Pixel.
Color Texture2D::PixelBilinear(float u, float v) const {
  const Vector2 place = Vector2(u, v) * Size();
  const Vector2 corner = glm::floor(place);
  const auto row = [&](double y) {
    return Lerp(Pixel(Truncate(corner.x), Truncate(y)).ToColor(), Pixel(Truncate(corner.x + 1), Truncate(y)).ToColor(),
                Clamp01(place.x - corner.x));
  };
  return Lerp(row(corner.y), row(corner.y + 1), Clamp01(place.y - corner.y));
}

size_t Texture2D::CheckRegion(PixelRect region) const {
  // An empty region passes wherever it lies. The callers' loops then do not run, so nothing is
  // divided by a width of 0.
  if (region.width == 0 || region.height == 0) return 0;
  if (region.Intersection(Bounds()) != region) {
    throw Error("{}x{} pixels at ({}, {}) do not lie inside a texture of {}x{}", region.width, region.height, region.x,
                region.y, Width(), Height());
  }
  return static_cast<size_t>(region.width) * region.height;
}

std::vector<Color> Texture2D::Pixels(PixelRect region) const {
  std::vector<Color> colors(CheckRegion(region));
  for (int i = 0; i < std::ssize(colors); ++i) {
    colors[i] = Load(region.x + i % region.width, region.y + i / region.width).ToColor();
  }
  return colors;
}

void Texture2D::SetPixels(PixelRect region, const std::vector<Color>& colors) {
  const size_t count = CheckRegion(region);
  if (colors.size() != count) throw Error("{} colours were given for {} pixels", colors.size(), count);
  for (int i = 0; i < std::ssize(colors); ++i) {
    Store(region.x + i % region.width, region.y + i / region.width, Color32::From(colors[i]));
  }
  _changed = _changed.Union(region);
}

void Texture2D::SetBytes(PixelRect region, std::span<const uint8_t> bytes) {
  const size_t count = CheckRegion(region);
  if (bytes.size() != count * PixelSize()) throw Error("{} bytes were given for {} pixels", bytes.size(), count);
  // With no bytes there is no first element to point at.
  if (count == 0) return;
  const size_t rowSize = region.width * PixelSize();
  for (int y = 0; y < region.height; ++y) {
    std::copy_n(&bytes[y * rowSize], rowSize, &ChangedBytes()[OffsetOf(region.x, region.y + y)]);
  }
  _changed = _changed.Union(region);
}

void Texture2D::ReadPixels(Rect source, int x, int y) {
  const PixelRect target = Bounds().Intersection({x, y, Truncate(source.width), Truncate(source.height)});
  if (target.IsEmpty()) return;
  // Shifts the source by as much as the target was clipped: reading from x = 10 to x = -3 starts
  // at source column 13, which lands in column 0.
  const PixelRect region{Truncate(std::trunc(double{source.x}) + target.x - x),
                         Truncate(std::trunc(double{source.y}) + target.y - y), target.width, target.height};
  RenderTexture* active = RenderTexture::Active();
  const Bitmap picture = active ? active->Read(region) : RenderSystem::ReadScreen(region);
  // Drawing the screen may have run a script that resized this texture.
  CheckRegion(target);
  for (int row = 0; row < target.height; ++row) {
    for (int column = 0; column < target.width; ++column) {
      Store(target.x + column, target.y + row, picture.At(column, row));
    }
  }
  _changed = _changed.Union(target);
}

void Texture2D::Apply() {
  // Without a context _changed stays as it is, and the next draw sends it.
  if (GpuObject::IsContextAvailable()) Upload();
}

void Texture2D::Upload() {
  if (_texture.Exists()) {
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
  } else {
    Allocate(_format, _mipmaps);
    // New storage has undefined content, so all of it must be sent, not just the region that
    // changed.
    _changed = Bounds();
  }
  const PixelRect changed = std::exchange(_changed, {});
  if (changed.IsEmpty()) return;
  // For a picture, Bytes() may wait for decoding here. If that fails it drops the picture, so the
  // check below keeps the zeros.
  Send(changed, _format, &Bytes()[OffsetOf(changed.x, changed.y)]);
  if (!_picture) return;
  // The graphics card has them now, and the picture can give them again.
  _bytes.clear();
  // Clearing alone would keep the memory reserved.
  _bytes.shrink_to_fit();
}

Bitmap Texture2D::ToBitmap() const {
  Bitmap picture(Width(), Height());
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) picture.At(x, y) = Load(x, y);
  }
  return picture;
}

bool Texture2D::LoadImage(ByteView bytes) {
  try {
    // Decoding comes before Take, so a picture that cannot be read leaves the texture untouched.
    // Whatever the format was, it becomes Rgba.
    Take(Bitmap::Decode(bytes));
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace parlour
