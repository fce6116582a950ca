#pragma once

#include "platform/media/mixer.h"
#include "platform/media/video/video_decoder.h"

namespace parlour {

/// The bytes of a video, or the address that they are still to come from.
struct VideoFile {
  std::shared_ptr<const std::string> bytes;
  std::string url;
};

/// One run through a video, from some time to its end. A worker fetches the file and decodes a little ahead. The sound
/// keeps the time while it lasts; otherwise the time waits for a picture that is late.
class VideoStream {
 public:
  /// It starts paused.
  VideoStream(VideoFile file, double fromSeconds);
  ~VideoStream();
  VideoStream(const VideoStream&) = delete;

  /// True once the first picture can be taken. Throws what the worker has failed with.
  bool IsReady() const;
  // For a stream that is ready.
  VideoFormat Format() const;
  VideoFile File() const;

  /// Lets so much real time pass, and returns the last of the pictures that have become due. `controls.pitch` is the
  /// speed.
  std::optional<VideoPicture> Advance(double seconds, Playback::Controls controls);
  double Time() const { return _time; }
  bool HasEnded() const;

 private:
  struct Shared;

  const std::shared_ptr<Shared> _shared;
  const double _from;
  double _time;
  /// Until when the last picture taken is to be seen.
  std::optional<double> _shownUntil;
};

}  // namespace parlour
