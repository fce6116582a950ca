/*
 * Decodes PNG and JPEG into RGBA rows from the bottom and encodes them again, turning the rows
 * over because both formats begin at the top. PictureReader checks the size in the header before
 * pixels are allocated, and both Bitmap::Decode and PendingPicture rest on it. A PendingPicture
 * shares a State with one background thread, and Claim settles which thread decodes. Failures that
 * the libraries report become Error exceptions.
 */
#include "platform/render/bitmap.h"

#include <png.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// This needs <cstdio> before it.
#include <jpeglib.h>
// And this the configuration that the one above reads.
#include <jerror.h>

#include "base/error.h"

namespace parlour {
namespace {

// The version must be set before libpng's simplified calls accept the structure. Those calls
// return 0 on failure and leave the reason in message, which Check turns into an exception.
struct PngImage : png_image {
  PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
  ~PngImage() { png_image_free(this); }
  void Check(int succeeded) const {
    if (!succeeded) throw Error("damaged PNG picture: {}", message);
  }
};

// libjpeg requires that error_exit does not return, so this leaves by an exception, and ~Jpeg then
// releases the codec.
[[noreturn]] void ThrowJpegError(j_common_ptr codec) {
  char message[JMSG_LENGTH_MAX];
  codec->err->format_message(codec, message);
  throw Error("damaged JPEG picture: {}", message);
}

template <class Codec>
struct Jpeg : Codec {
  // The error manager is set before the codec is created, since creating it can already report an
  // error. The codec points into this same object, so a Jpeg must stay where it was built.
  Jpeg() : Codec{} {
    this->err = jpeg_std_error(&errors);
    errors.error_exit = ThrowJpegError;
    // The library would fill the rest of a file that is cut short with grey.
    errors.emit_message = [](j_common_ptr codec, int) {
      if (codec->err->msg_code == JWRN_JPEG_EOF) ThrowJpegError(codec);
    };
  }
  ~Jpeg() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<Codec*>(this))); }

  jpeg_error_mgr errors;
};

// Row 0 is the top one: in a picture of height 4 it begins at pixel 3 * width. The const_cast only
// suits libjpeg's signature; compressing reads the row.
JSAMPROW RowFromTop(const Bitmap& picture, unsigned row) {
  const size_t first = static_cast<size_t>(picture.height - 1 - row) * picture.width;
  return const_cast<JSAMPROW>(&picture.pixels[first].r);
}

/// Reads the header at once, and then the pixels into RGBA rows from the bottom.
class PictureReader {
 public:
  // Both libraries keep a pointer to the bytes and go on reading them in Read, so the bytes must
  // outlive that call.
  explicit PictureReader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) {
      PngImage& image = _png.emplace();
      image.Check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
      width = static_cast<int64_t>(image.width);
      height = static_cast<int64_t>(image.height);
    } else if (bytes.starts_with("\xFF\xD8")) {
      Jpeg<jpeg_decompress_struct>& jpeg = _jpeg.emplace();
      jpeg_create_decompress(&jpeg);
      jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
      jpeg_read_header(&jpeg, TRUE);
      width = jpeg.image_width;
      height = jpeg.image_height;
    } else {
      throw Error("not a PNG or JPEG picture");
    }
    Bitmap::CheckSize(width, height);
  }

  /// Into width * height * 4 bytes.
  void Read(uint8_t* pixels) {
    const size_t rowSize = static_cast<size_t>(width) * 4;
    if (_png) {
      _png->format = PNG_FORMAT_RGBA;
      // Without this flag libpng takes a 16-bit PNG that states no gamma as linear light, not as
      // sRGB.
      _png->flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
      // A negative stride makes libpng write the top row last in the buffer; at width 100 it is
      // -400.
      _png->Check(png_image_finish_read(&*_png, nullptr, pixels, -static_cast<int>(rowSize), nullptr));
      return;
    }
    // This must stand between reading the header, which sets a default, and starting, which fixes
    // the output format.
    _jpeg->out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&*_jpeg);
    while (_jpeg->output_scanline < _jpeg->output_height) {
      JSAMPROW row = pixels + (height - 1 - _jpeg->output_scanline) * rowSize;
      jpeg_read_scanlines(&*_jpeg, &row, 1);
    }
  }

  int64_t width = 0;
  int64_t height = 0;

 private:
  std::optional<PngImage> _png;
  std::optional<Jpeg<jpeg_decompress_struct>> _jpeg;
};

}  // namespace

// The far edges are summed in 64 bits, so that x + width cannot overflow. {0, 0, 10, 10} and {6,
// 4, 10, 10} give {6, 4, 4, 6}; rectangles that only touch give the empty one.
PixelRect PixelRect::Intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int bottom = std::max(y, other.y);
  const int64_t right = std::min(int64_t{x} + width, int64_t{other.x} + other.width);
  const int64_t top = std::min(int64_t{y} + height, int64_t{other.y} + other.height);
  if (right <= left || top <= bottom) return {};
  return {left, bottom, static_cast<int>(right - left), static_cast<int>(top - bottom)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
  // An empty rectangle adds nothing, wherever it lies; otherwise a default one would stretch the
  // result to the origin.
  if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
  const int left = std::min(x, other.x);
  const int bottom = std::min(y, other.y);
  return {left, bottom, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - bottom};
}

// Takes 64 bits so that a header's size is judged before it is narrowed to int. At the limit a
// picture has 8192 * 8192 * 4 = 268435456 bytes, which still fits an int.
void Bitmap::CheckSize(int64_t width, int64_t height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide)
    throw Error("a picture cannot be {}x{}: each side must be from 1 to {} pixels", width, height, kMaxSide);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  PictureReader reader(bytes);
  Bitmap picture(static_cast<int>(reader.width), static_cast<int>(reader.height));
  // The reader writes bytes straight over the pixels, which relies on Color32 being four bytes in
  // the order r, g, b, a.
  reader.Read(&picture.pixels[0].r);
  return picture;
}

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
  CheckSize(width, height);
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

std::string Bitmap::EncodePng() const {
  const bool opaque = std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
  std::vector<uint8_t> packed;
  if (opaque) {
    packed.reserve(pixels.size() * 3);
    for (const Color32 pixel : pixels) packed.insert(packed.end(), {pixel.r, pixel.g, pixel.b});
  }

  PngImage image;
  image.width = width;
  image.height = height;
  image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  // An upper bound for the encoded size, so one call is enough. The call then replaces size with
  // the length written, and the rest is cut off.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, 0);
  image.Check(png_image_write_to_memory(&image, bytes.data(), &size, 0, opaque ? packed.data() : &pixels[0].r,
                                        -width * (opaque ? 3 : 4), nullptr));
  return bytes.substr(0, size);
}

std::string Bitmap::EncodeJpeg(int quality) const {
  Jpeg<jpeg_compress_struct> jpeg;
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = width;
  jpeg.image_height = height;
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_EXT_RGBA;
  // The defaults depend on the input colour space, so they come after it, and they would overwrite
  // a quality set earlier. The alpha bytes are not stored, as JPEG has no alpha.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW row = RowFromTop(*this, jpeg.next_scanline);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  const std::unique_ptr<unsigned char, void (*)(void*)> owner(bytes, std::free);
  return std::string(bytes, bytes + size);
}

// The stage goes from Waiting through Decoding and Done to Taken, and from there back to Decoding.
// The mutex guards it. While it is Decoding, only the thread whose Claim succeeded touches the
// pixels and the error, so decoding needs no lock.
struct PendingPicture::State {
  /// Taken: the pixels have been handed out, and whoever asks again decodes them again, but not in the background.
  enum class Stage { Waiting, Decoding, Done, Taken };

  /// Whoever comes first decodes it. False when another has, or is at it.
  bool Claim(bool inBackground) {
    const std::lock_guard lock(mutex);
    // The background thread may claim only a Waiting picture; TakePixels may claim a Taken one
    // too. Decoding and Done refuse both.
    if (stage != Stage::Waiting && (inBackground || stage != Stage::Taken)) return false;
    stage = Stage::Decoding;
    return true;
  }

  void Decode() {
    try {
      PictureReader reader(bytes);
      pixels.resize(reader.width * reader.height * 4);
      reader.Read(pixels.data());
    } catch (...) {
      // Any failure is kept for TakePixels. If it escaped here, the background thread would end
      // the process, and Done would never be set for those who wait.
      error = std::current_exception();
    }
    const std::lock_guard lock(mutex);
    stage = Stage::Done;
    done.notify_all();
  }

  std::mutex mutex;
  std::condition_variable done;
  Stage stage = Stage::Waiting;
  std::string bytes;
  std::vector<uint8_t> pixels;
  std::exception_ptr error;
};

namespace {

/// Never stopped: it waits, holding nothing, between pictures. Pictures that nobody wants any more are passed over.
class PictureQueue {
 public:
  static void Add(const std::shared_ptr<PendingPicture::State>& picture) {
    // Never deleted, because the detached thread goes on using the mutex and the list while the
    // process ends.
    static auto& queue = *new PictureQueue;
    const std::lock_guard lock(queue._mutex);
    queue._pictures.push_back(picture);
    queue._added.notify_one();
  }

 private:
  PictureQueue() {
    std::thread([this] {
      for (;;) {
        std::unique_lock lock(_mutex);
        _added.wait(lock, [this] { return !_pictures.empty(); });
        // The list holds weak pointers, so a picture dropped by its owners is skipped. The strong
        // one taken here keeps the state alive while it is decoded.
        const std::shared_ptr picture = _pictures.front().lock();
        _pictures.pop_front();
        // Unlocked before decoding, so that Add never waits for a picture to be finished.
        lock.unlock();
        if (picture && picture->Claim(true)) picture->Decode();
      }
    }).detach();
  }

  std::mutex _mutex;
  std::condition_variable _added;
  std::deque<std::weak_ptr<PendingPicture::State>> _pictures;
};

}  // namespace

PendingPicture::PendingPicture(std::string bytes) : _state(std::make_shared<State>()) {
  // A bad header throws here, before anything is queued; damage further on shows only in
  // TakePixels.
  const PictureReader reader(bytes);
  _width = static_cast<int>(reader.width);
  _height = static_cast<int>(reader.height);
  // The bytes must be in place before Add, since the thread may start on them at once.
  _state->bytes = std::move(bytes);
  PictureQueue::Add(_state);
}

std::vector<uint8_t> PendingPicture::TakePixels() {
  State& state = *_state;
  for (;;) {
    // Decodes here if the picture is Waiting or Taken. If the claim fails, the wait below ends at
    // once for Done and otherwise lasts until the other thread finishes.
    if (state.Claim(false)) state.Decode();
    std::unique_lock lock(state.mutex);
    state.done.wait(lock, [&] { return state.stage != State::Stage::Decoding; });
    // Another that shares the picture may have taken the pixels first; then they are decoded again.
    if (state.stage != State::Stage::Done) continue;
    state.stage = State::Stage::Taken;
    // The error leaves the state, so that it ends on this thread, with its handling, not on the decoding thread with
    // the last reference to the state: a failure is told once, as the pixels are.
    if (state.error) std::rethrow_exception(std::exchange(state.error, nullptr));
    return std::move(state.pixels);
  }
}

}  // namespace parlour
