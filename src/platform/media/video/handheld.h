#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// What a tap does to a full-screen movie. The back key closes it, unless it is uninterrupted.
enum class MovieMode { TapPauses, TapCloses, Uninterrupted };
PARLOUR_ENUM(MovieMode, "Engine.MovieMode", {"TapPauses", TapPauses}, {"TapCloses", TapCloses},
             {"Uninterrupted", Uninterrupted});

/// What a phone offers beside the app's own scene.
class Handheld {
  PARLOUR_STATIC_CLASS(Handheld, "Engine.Handheld");

  /// Plays the video at a path or an address over the whole app, as large as fits, in place of one that is playing.
  /// `onClosed` comes when it is gone, for whatever reason.
  static void PlayMovie(std::string url, Color background, MovieMode mode, Action onClosed);
};

}  // namespace parlour
