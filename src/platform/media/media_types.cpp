/*
 * Registers the media types and sends the files of four sound extensions to one importer, whose
 * decoder goes by the bytes and not by the extension.
 */
#include "platform/media/media_types.h"

#include "platform/media/microphone.h"
#include "platform/media/sound_download_handler.h"
#include "platform/media/sound_source.h"

namespace parlour {
namespace {

// Decode throws for bytes that it cannot read, and then no clip is added.
void ImportSound(AssetImport& file) { file.Add(New<SoundClip>(Sound::Decode(file.bytes))); }

constexpr Importer kImporters[] = {
    {".wav", kTypeList<SoundClip>, &ImportSound},
    {".ogg", kTypeList<SoundClip>, &ImportSound},
    {".mp3", kTypeList<SoundClip>, &ImportSound},
    {".flac", kTypeList<SoundClip>, &ImportSound},
};

}  // namespace

TypeList MediaTypes() { return kTypeList<SoundClip, SoundBehaviour, SoundSource, Microphone, SoundDownloadHandler>; }

std::span<const Importer> MediaImporters() { return kImporters; }

}  // namespace parlour
