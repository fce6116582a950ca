#pragma once

#include "platform/media/sound_clip.h"
#include "platform/web/web_handlers.h"

namespace parlour {

class SoundDownloadHandler final : public DownloadHandler {
  PARLOUR_CLASS(SoundDownloadHandler, DownloadHandler, "Engine.Networking.SoundDownloadHandler");

  /// None unless the request succeeded. Throws when what it brought is no sound file.
  Ref<SoundClip> Clip();

 private:
  Ref<SoundClip> _clip;
};

}  // namespace parlour
