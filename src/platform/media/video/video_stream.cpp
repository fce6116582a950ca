/*
 * Plays a video with a worker that decodes ahead and a caller who takes pictures as they fall due.
 * The worker fetches the bytes if none were given, opens the decoder, publishes file and format,
 * then tops up the sound stream and a short picture queue in Shared. Advance sets the clock and
 * empties the queue. File and format are read without the mutex, so IsReady must have returned
 * true before the other calls that use them.
 */
#include "platform/media/video/video_stream.h"

#include <condition_variable>
#include <deque>

#include "base/error.h"
#include "base/module.h"
#include "platform/render/bitmap.h"
#include "platform/scene/worker_thread.h"
#include "platform/web/http.h"

namespace parlour {
namespace {

constexpr size_t kPicturesAhead = 6;
constexpr double kSoundSecondsAhead = 1;
constexpr double kStallSeconds = 30;
/// How often the worker looks whether the mixer needs more.
constexpr std::chrono::milliseconds kRest(50);

std::shared_ptr<const std::string> Fetch(const std::string& url, const std::stop_token& stop) {
  const bool isPath = url.find("://") == url.npos;
  HttpResponse response = SendAndWait({.url = isPath ? "file://" + url : url, .stallTimeout = kStallSeconds}, stop);
  if (!response.error.empty()) throw Error("cannot fetch the video: {}", response.error);
  return std::make_shared<const std::string>(std::move(response.body));
}

}  // namespace

struct VideoStream::Shared {
  void Run(VideoFile source, double fromSeconds);
  void Decode(VideoDecoder& decoder);

  std::stop_source abandoned;
  const std::shared_ptr<Playback> sound =
      Playback::StartStream(VideoDecoder::kSoundChannels, VideoDecoder::kSoundRate, {.paused = true});

  std::mutex mutex;
  std::condition_variable_any pictureTaken;
  VideoFile file;
  VideoFormat format;
  std::deque<VideoPicture> pictures;
  bool isReady = false;
  bool hasMorePictures = true;
  std::optional<std::string> failure;
};

void VideoStream::Shared::Run(VideoFile source, double fromSeconds) {
  try {
    if (!source.bytes) source.bytes = Fetch(source.url, abandoned.get_token());
    if (abandoned.stop_requested()) return;
    const std::unique_ptr<VideoDecoder> decoder(
        OpenModule<VideoDecoder::Open>("video_ffmpeg", "OpenVideo")(*source.bytes, fromSeconds));
    Bitmap::CheckSize(decoder->Format().width, decoder->Format().height);
    {
      const std::lock_guard lock(mutex);
      file = source;
      format = decoder->Format();
    }
    Decode(*decoder);
  } catch (const std::exception& error) {
    const std::lock_guard lock(mutex);
    failure = error.what();
  }
}

void VideoStream::Shared::Decode(VideoDecoder& decoder) {
  const auto wantsPicture = [&] { return hasMorePictures && pictures.size() < kPicturesAhead; };
  for (bool hasMoreSound = true; (hasMoreSound || hasMorePictures) && !abandoned.stop_requested();) {
    while (hasMoreSound && sound->QueuedSeconds() < kSoundSecondsAhead) {
      const auto samples = decoder.NextSamples();
      hasMoreSound = samples.has_value();
      hasMoreSound ? sound->Queue(*samples) : sound->Finish();
    }

    std::unique_lock lock(mutex);
    // After the last picture the predicate stays false, and this wait is just a rest between
    // top-ups of the sound. Decoding runs unlocked so that Advance is not held up; the queue
    // cannot outgrow kPicturesAhead meanwhile, since only this thread adds to it.
    if (!pictureTaken.wait_for(lock, abandoned.get_token(), kRest, wantsPicture)) continue;
    lock.unlock();
    auto picture = decoder.NextPicture();
    lock.lock();
    hasMorePictures = picture.has_value();
    if (picture) pictures.push_back(std::move(*picture));
    // Set even if the video holds no picture, so that nobody waits for one forever.
    isReady = true;
  }
}

VideoStream::VideoStream(VideoFile file, double fromSeconds)
    : _shared(std::make_shared<Shared>()), _from(fromSeconds), _time(fromSeconds) {
  WorkerThread::Start([shared = _shared, file = std::move(file), fromSeconds](const std::stop_token& stop) {
    const std::stop_callback atQuit(stop, [&] { shared->abandoned.request_stop(); });
    shared->Run(file, fromSeconds);
  });
}

// Does not wait for the worker, which keeps Shared alive through its own reference and leaves once
// it sees the stop request.
VideoStream::~VideoStream() {
  _shared->sound->SetControls({.paused = true});
  _shared->abandoned.request_stop();
}

bool VideoStream::IsReady() const {
  const std::lock_guard lock(_shared->mutex);
  if (const auto& failure = _shared->failure) throw Error(*failure);
  return _shared->isReady;
}

VideoFormat VideoStream::Format() const { return _shared->format; }
VideoFile VideoStream::File() const { return _shared->file; }

std::optional<VideoPicture> VideoStream::Advance(double seconds, Playback::Controls controls) {
  const VideoFormat& format = _shared->format;
  _shared->sound->SetControls(controls);
  const bool followsSound = format.hasSound && !_shared->sound->HasEnded();
  if (followsSound) _time = _from + _shared->sound->Seconds();

  const std::lock_guard lock(_shared->mutex);
  auto& pictures = _shared->pictures;
  const bool isStarved = pictures.empty() && _shared->hasMorePictures;
  // Without sound the clock adds the time passed times the pitch: 0.02 s at pitch 2 gives 0.04. It
  // stands still until a first picture is taken and while the worker is behind.
  if (!followsSound && !isStarved && !controls.paused && _shownUntil) _time += seconds * controls.pitch;

  std::optional<VideoPicture> due;
  // The first picture is taken whatever its time; later the last due one wins. With 1.00, 1.04 and
  // 1.08 queued and the time at 1.05, 1.04 is returned and 1.08 stays.
  while (!pictures.empty() && (!_shownUntil || pictures.front().time <= _time)) {
    due = std::move(pictures.front());
    pictures.pop_front();
    _shownUntil = due->time + (format.frameRate > 0 ? 1 / format.frameRate : 0);
  }
  if (due) _shared->pictureTaken.notify_one();
  return due;
}

bool VideoStream::HasEnded() const {
  if (_shared->format.hasSound && !_shared->sound->HasEnded()) return false;
  const std::lock_guard lock(_shared->mutex);
  // An empty queue is not enough: the last picture is still owed its time on screen.
  return !_shared->hasMorePictures && _shared->pictures.empty() && _time >= _shownUntil.value_or(0);
}

}  // namespace parlour
