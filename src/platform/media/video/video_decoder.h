#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace parlour {

struct VideoFormat {
  int width = 0;
  int height = 0;
  // These two are 0 when the file does not say.
  double seconds = 0;
  double frameRate = 0;
  bool hasSound = false;
};

struct VideoPicture {
  /// In seconds from the start of the video.
  double time = 0;
  /// Red, green, blue and alpha, in rows from the bottom, at the size of the format.
  std::vector<uint8_t> bytes;
};

/// The seam to the module that decodes. Pictures and sound are read independently of each other. A decoder belongs to
/// one thread, and throws for a file that it cannot read.
class VideoDecoder {
 public:
  static constexpr int kSoundChannels = 2;
  static constexpr int kSoundRate = 48'000;

  /// The module's entry. The caller owns the result, and keeps the file's bytes for as long. The first picture is the
  /// one that shows at `fromSeconds`.
  using Open = VideoDecoder*(std::string_view file, double fromSeconds);

  virtual ~VideoDecoder() = default;

  virtual VideoFormat Format() const = 0;
  // These give nothing at the end.
  virtual std::optional<VideoPicture> NextPicture() = 0;
  virtual std::optional<std::vector<float>> NextSamples() = 0;
};

}  // namespace parlour
