#pragma once

#include "platform/media/sound_clip.h"

namespace parlour {

/// Records one channel into a clip, from one device at a time.
class Microphone {
  PARLOUR_STATIC_CLASS(Microphone, "Engine.Microphone");

  /// Ends the recording under way and fills a new clip; with `loop` it goes round until it is stopped. No name is the
  /// default device. None, with a warning, when the device cannot be opened.
  static Ref<SoundClip> Start(const OptionalText& device, bool loop, int seconds, int rate);
  static void Stop();
  static bool IsRecording();
  /// The sample that is written next; 0 when nothing is being recorded.
  static int Position();

 private:
  friend class SoundSystem;

  /// Moves what the device has heard into the clip.
  static void Collect();
};

}  // namespace parlour
