extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "base/module.h"
#include "platform/media/video/ffmpeg/track_reader.h"
#include "platform/media/video/video_decoder.h"

namespace parlour {
namespace {

constexpr int kPixelSize = 4;
/// Files round their times, mostly to milliseconds.
constexpr double kTimeTolerance = 0.002;
// Bounds what a wrong time stamp can ask for: 60 s of stereo at 48,000 Hz is 5,760,000 floats.
constexpr double kMaxLeadingSilence = 60;

// Reads the same bytes through two track readers, each with its own container and position, so
// taking pictures never moves the sound. Both seek to a point at or before the start where they
// can, and what lies before it is dropped here. `_from` has to stay declared ahead of the readers,
// which are constructed from it.
class FfmpegDecoder final : public VideoDecoder {
 public:
  FfmpegDecoder(std::string_view file, double fromSeconds)
      : _from(fromSeconds), _pictures(file, AVMEDIA_TYPE_VIDEO, _from), _sound(file, AVMEDIA_TYPE_AUDIO, _from) {
    if (!_pictures.Exists()) throw std::runtime_error("the video has no pictures");
    _format = {_pictures.Parameters().width, _pictures.Parameters().height, _pictures.FileSeconds(),
               _pictures.FrameRate(), _sound.Exists()};
  }
  ~FfmpegDecoder() override { sws_freeContext(_scaler); }

  VideoFormat Format() const override { return _format; }

  std::optional<VideoPicture> NextPicture() override {
    const double shownFor = _format.frameRate > 0 ? 1 / _format.frameRate : 0;
    while (const AVFrame* frame = _pictures.Next()) {
      // After a seek, decoding begins early, and pictures that are over by the start are skipped.
      // From 2 s at 25 pictures a second, the one at 1.96 ends at 2.00, below 2.002, and is
      // dropped; the one at 2.00 ends at 2.04 and is returned. Starting at 0 drops nothing.
      const bool isPast = _from > 0 && _pictures.Time() + shownFor < _from + kTimeTolerance;
      if (!isPast) return VideoPicture{_pictures.Time(), BytesOf(*frame)};
    }
    return std::nullopt;
  }

  std::optional<std::vector<float>> NextSamples() override {
    while (const AVFrame* frame = _sound.Next()) {
      std::vector<float> samples = SamplesOf(*frame);
      // Runs for each piece until one has samples left, because several may lie wholly before the
      // start.
      if (!_soundHasBegun) AlignWithStart(samples);
      if (samples.empty()) continue;
      _soundHasBegun = true;
      return samples;
    }
    return std::nullopt;
  }

 private:
  std::vector<uint8_t> BytesOf(const AVFrame& frame) {
    // The context is reused while the frame's size and pixel format stay the same, and replaced
    // when they change. Output keeps the size in `_format`, so a change of size within the file
    // does not reach the caller.
    _scaler =
        sws_getCachedContext(_scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             _format.width, _format.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler) throw std::runtime_error("cannot convert the video's pictures");
    constexpr int kUnchanged = 1 << 16;
    // The same coefficients on both sides leave the color matrix alone; only the range is widened,
    // to full. Contrast and saturation are 16.16 fixed point, where 1 << 16 means 1.
    const int* colors = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(_scaler, colors, frame.color_range == AVCOL_RANGE_JPEG, colors, true, 0, kUnchanged,
                             kUnchanged);

    // The scaler writes past the end of a row, so it gets a frame with the library's own padding.
    const Owned<AVFrame, av_frame_free> scaled(av_frame_alloc());
    CheckVideoCall(sws_scale_frame(_scaler, scaled.get(), &frame));
    const size_t rowSize = static_cast<size_t>(_format.width) * kPixelSize;
    std::vector<uint8_t> bytes;
    bytes.reserve(rowSize * _format.height);
    // Copies the rows bottom first and without their padding, as `linesize` may exceed `rowSize`.
    // The index is signed because the loop ends at -1.
    for (ptrdiff_t y = _format.height - 1; y >= 0; --y) {
      const uint8_t* row = scaled->data[0] + y * scaled->linesize[0];
      bytes.insert(bytes.end(), row, row + rowSize);
    }
    return bytes;
  }

  std::vector<float> SamplesOf(const AVFrame& frame) {
    const Owned<AVFrame, av_frame_free> mixed(av_frame_alloc());
    av_channel_layout_default(&mixed->ch_layout, kSoundChannels);
    mixed->sample_rate = kSoundRate;
    mixed->format = AV_SAMPLE_FMT_FLT;
    // The first call sets the resampler up from the two frames. It may hold samples back and give
    // none, which NextSamples passes over.
    if (swr_convert_frame(_resampler.get(), mixed.get(), &frame) < 0) {
      // The sound has changed its format; closed, the resampler takes on the new one.
      swr_close(_resampler.get());
      CheckVideoCall(swr_convert_frame(_resampler.get(), mixed.get(), &frame));
    }
    const auto* first = reinterpret_cast<const float*>(mixed->data[0]);
    return {first, first + static_cast<ptrdiff_t>(mixed->nb_samples) * kSoundChannels};
  }

  /// Cuts off what lies before the start, or fills the gap after it with silence.
  void AlignWithStart(std::vector<float>& samples) const {
    const double gap = std::clamp(_sound.Time() - _from, -kMaxLeadingSilence, kMaxLeadingSilence);
    // From 2 s, a piece stamped 1.99 has a gap of -0.01 s: 480 sample frames, or 960 floats, are
    // cut. Rounding before the multiplication keeps left and right paired.
    const size_t count = std::lround(std::abs(gap) * kSoundRate) * kSoundChannels;
    if (gap > 0) {
      samples.insert(samples.begin(), count, 0);
    } else {
      samples.erase(samples.begin(), samples.begin() + std::min(count, samples.size()));
    }
  }

  double _from;
  TrackReader _pictures;
  TrackReader _sound;
  VideoFormat _format;
  SwsContext* _scaler = nullptr;
  Owned<SwrContext, swr_free> _resampler{swr_alloc()};
  bool _soundHasBegun = false;
};

}  // namespace

PARLOUR_MODULE_ENTRY VideoDecoder* OpenVideo(std::string_view file, double fromSeconds) {
  static std::once_flag silenced;
  // The library's log level is shared by the whole process, and call_once lets several threads
  // open videos at once.
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
  return new FfmpegDecoder(file, fromSeconds);
}

}  // namespace parlour
