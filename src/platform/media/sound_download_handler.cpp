/*
 * Decodes a successful download when its clip is first asked for, then returns that same clip each
 * time.
 */
#include "platform/media/sound_download_handler.h"

namespace parlour {

void SoundDownloadHandler::Describe(TypeBuilder<SoundDownloadHandler, DownloadHandler>& type) {
  type.Constructor<>().Property("clip", &Self::Clip);
}

Ref<SoundClip> SoundDownloadHandler::Clip() {
  if (!_clip && Succeeded()) _clip = New<SoundClip>(Sound::Decode(Data()));
  return _clip;
}

}  // namespace parlour
