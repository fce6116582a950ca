#pragma once

#include "platform/gui/raw_image.h"
#include "platform/media/video/video_stream.h"
#include "platform/meta/event.h"
#include "platform/render/render_texture.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// A video file of a bundle. It is decoded only when it plays.
class VideoClip final : public Asset {
  PARLOUR_CLASS(VideoClip, Asset, "Engine.Video.VideoClip") {}

  explicit VideoClip(std::string file) : bytes(std::make_shared<const std::string>(std::move(file))) {}

  const std::shared_ptr<const std::string> bytes;
};

/// Plays its clip, or else the video at its address, for as long as it is live. The pictures go to its texture, which a
/// raw image on the same object shows, and to the target texture when there is one. The time scale does not count.
class VideoPlayer final : public ScriptComponent {
  PARLOUR_CLASS(VideoPlayer, ScriptComponent, "Engine.Video.VideoPlayer");

  // Another source stops the one that plays.
  void SetClip(Ref<VideoClip> clip);
  /// A path, or an address that is downloaded whole before it plays.
  void SetUrl(std::string url);

  /// Gets as far as showing the first picture.
  void Prepare();
  /// After the end, from the start again.
  void Play();
  void Pause() { _playing = false; }
  /// Lets go of the file. The last picture stays.
  void Stop();
  bool IsPrepared() const { return _format.has_value(); }
  bool IsPlaying() const { return _playing; }

  /// In seconds.
  double Time() const { return _stream ? _stream->Time() : _startTime; }
  void SetTime(double seconds);
  /// Blank until it is prepared.
  VideoFormat Format() const { return _format.value_or(VideoFormat()); }

  bool playOnEnable = true;
  bool loop = false;
  bool mute = false;
  float volume = 1;
  /// From 0 to 8. The pitch of the sound follows it.
  float speed = 1;
  Ref<RenderTexture> targetTexture;

  const Ref<Event<VideoPlayer&>> onPrepared = New<Event<VideoPlayer&>>();
  /// At the end of every loop too.
  const Ref<Event<VideoPlayer&>> onEnded = New<Event<VideoPlayer&>>();
  /// It has stopped by then. Without a listener the failure is logged.
  const Ref<Event<VideoPlayer&, std::string_view>> onError = New<Event<VideoPlayer&, std::string_view>>();
  /// With the number of the picture that it has just shown.
  const Ref<Event<VideoPlayer&, int64_t>> onFrame = New<Event<VideoPlayer&, int64_t>>();
  /// When the picture of a time that was set is there.
  const Ref<Event<VideoPlayer&, double>> onSeeked = New<Event<VideoPlayer&, double>>();

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

  void Restart(double fromSeconds);
  /// Stops and reports when the stream has failed.
  bool IsStreamReady();
  void Show(const VideoPicture& picture);

  Ref<VideoClip> _clip;
  std::string _url;
  VideoFile _file;
  std::shared_ptr<VideoStream> _stream;
  std::optional<VideoFormat> _format;
  Ref<Texture2D> _texture;
  double _startTime = 0;
  bool _playing = false;
  bool _seeking = false;
  bool _ended = false;
};

}  // namespace parlour
