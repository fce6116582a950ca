/*
 * Drives a video stream from Update and passes its pictures to a texture, a raw image and the
 * listeners. Prepare creates the stream, which may take several frames to become ready; `_format`
 * is filled at the first ready update and marks the player as prepared. Seeking, looping and
 * replaying each swap in a new stream for the same `_file`, while Stop clears everything but the
 * texture. Playing is only a flag that Update turns into the stream's controls.
 */
#include "platform/media/video/video_player.h"

#include "base/log.h"

namespace parlour {
namespace {

constexpr float kMaxSpeed = 8;
constexpr double kMaxSeconds = 1e6;

template <auto event>
EventBase& EventOf(VideoPlayer& player) {
  return *(player.*event);
}

template <auto part>
auto PartOfFormat(VideoPlayer& player) {
  return player.Format().*part;
}

}  // namespace

void VideoPlayer::Describe(TypeBuilder<VideoPlayer, ScriptComponent>& type) {
  type.Property(
          "clip", [](const VideoPlayer& self) { return self._clip; }, &Self::SetClip, kSaved | kScript)
      .Property(
          "url", [](const VideoPlayer& self) { return self._url; }, &Self::SetUrl, kSaved | kScript)
      .Field("playOnEnable", &Self::playOnEnable, kSaved | kScript)
      .Field("loop", &Self::loop, kSaved | kScript)
      .Field("mute", &Self::mute, kSaved | kScript)
      .Field("volume", &Self::volume, kSaved | kScript)
      .Field("speed", &Self::speed, kSaved | kScript)
      .Field("targetTexture", &Self::targetTexture, kSaved | kScript)
      .Field("texture", &Self::_texture, kScript | kReadOnly)
      .Property("time", &Self::Time, &Self::SetTime, kScript)
      .Property("isPrepared", &Self::IsPrepared)
      .Property("isPlaying", &Self::IsPlaying)
      .Property("width", &PartOfFormat<&VideoFormat::width>)
      .Property("height", &PartOfFormat<&VideoFormat::height>)
      .Property("length", &PartOfFormat<&VideoFormat::seconds>)
      .Property("frameRate", &PartOfFormat<&VideoFormat::frameRate>)
      .Property("hasSound", &PartOfFormat<&VideoFormat::hasSound>)
      .Property("onPrepared", &EventOf<&Self::onPrepared>)
      .Property("onEnded", &EventOf<&Self::onEnded>)
      .Property("onError", &EventOf<&Self::onError>)
      .Property("onFrame", &EventOf<&Self::onFrame>)
      .Property("onSeeked", &EventOf<&Self::onSeeked>)
      .Method("Prepare", &Self::Prepare)
      .Method("Play", &Self::Play)
      .Method("Pause", &Self::Pause)
      .Method("Stop", &Self::Stop);
}

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
  if (std::exchange(_clip, clip) != clip) Stop();
}

void VideoPlayer::SetUrl(std::string url) {
  // The clip takes precedence, so a new address does not disturb one that plays.
  if (std::exchange(_url, url) != url && !_clip) Stop();
}

void VideoPlayer::Prepare() {
  // Also covers a stream that is still loading, so repeated calls do not start it over.
  if (_stream) return;
  if (!IsLive()) return Log::Warning("the video player \"{}\" cannot play while it is switched off", Name());
  if (!_clip && _url.empty()) throw Error("the video player has neither a clip nor an address");
  _file = {_clip ? _clip->bytes : nullptr, _url};
  Restart(std::exchange(_startTime, 0));
}

void VideoPlayer::Play() {
  _ended ? Restart(0) : Prepare();
  // Prepare only warns when the player is not live. There is no stream then, and it must not count
  // as playing.
  _playing = _stream != nullptr;
}

void VideoPlayer::Stop() {
  _stream.reset();
  _format.reset();
  _file = {};
  _startTime = 0;
  _playing = _seeking = _ended = false;
}

void VideoPlayer::SetTime(double seconds) {
  // NaN becomes 0. Before the length is known, the limit is kMaxSeconds.
  seconds = std::fmin(std::fmax(seconds, 0), Format().seconds > 0 ? Format().seconds : kMaxSeconds);
  if (_stream) {
    Restart(seconds);
    // Update reports the seek once the new stream is ready. Restart leaves `_playing` alone, so a
    // paused player stays paused at the new time.
    _seeking = true;
  } else {
    _startTime = seconds;
  }
}

void VideoPlayer::OnEnable() {
  if (playOnEnable && (_clip || !_url.empty())) Play();
}

void VideoPlayer::Update() {
  if (!_stream || _ended || !IsStreamReady()) return;
  // A listener may stop the player or give it another stream, which ends this frame's work.
  const std::weak_ptr stream = _stream;
  // Only Stop empties `_format`, so a loop or a seek does not raise `onPrepared` again.
  const bool isNew = !std::exchange(_format, _stream->Format());
  // A later Restart then opens the file as this stream holds it.
  _file = _stream->File();
  const Playback::Controls controls{
      .volume = mute ? 0 : Clamp01(volume), .pitch = std::fmin(std::fmax(speed, 0.0f), kMaxSpeed), .paused = !_playing};
  const auto picture = _stream->Advance(GameTime::UnscaledDelta(), controls);
  if (picture) Show(*picture);

  if (isNew) Guarded([&] { onPrepared->Invoke(*this); });
  if (!stream.expired() && std::exchange(_seeking, false)) Guarded([&] { onSeeked->Invoke(*this, Time()); });
  // Adding 0.5 rounds to the nearest number. At 30 pictures a second, one stamped 0.033 gives 0.99
  // + 0.5, so it is 1 rather than 0.
  if (!stream.expired() && picture) onFrame->Invoke(*this, Truncate<int64_t>(picture->time * Format().frameRate + 0.5));
  if (stream.expired() || !_playing || !_stream->HasEnded()) return;

  // The state is settled before the event, so a listener may call Play or Stop. Without a loop,
  // `_ended` stays set, which halts Update and makes the next Play start from 0.
  _playing = loop;
  _ended = true;
  if (loop) Restart(0);
  onEnded->Invoke(*this);
}

void VideoPlayer::Restart(double fromSeconds) {
  _stream = std::make_shared<VideoStream>(_file, fromSeconds);
  _ended = false;
}

bool VideoPlayer::IsStreamReady() {
  try {
    return _stream->IsReady();
  } catch (const Error& error) {
    // Stopping first leaves the player free for a listener to set another source and play it, and
    // keeps the failed stream from being asked again next frame.
    Stop();
    if (onError->IsEmpty()) throw;
    onError->Invoke(*this, error.what());
    return false;
  }
}

void VideoPlayer::Show(const VideoPicture& picture) {
  const PixelRect whole{0, 0, Format().width, Format().height};
  // The texture is reused between pictures, and replaced only when its size or format no longer
  // matches.
  if (!_texture || _texture->Bounds() != whole || _texture->Format() != TextureFormat::Rgba) {
    _texture = New<Texture2D>(whole.width, whole.height);
  }
  _texture->SetBytes(whole, picture.bytes);
  if (targetTexture) targetTexture->DrawTexture(*_texture);
  if (auto* image = GetComponent<RawImage>(); image && _texture != image->MainTexture()) image->SetTexture(_texture);
}

}  // namespace parlour
