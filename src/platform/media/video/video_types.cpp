/*
 * Names the video types for registration and ties .mp4 and .webm to one importer, which moves the
 * file's bytes into a new VideoClip, leaving the import without them.
 */
#include "platform/media/video/video_types.h"

#include "platform/media/video/handheld.h"
#include "platform/media/video/video_player.h"

namespace parlour {
namespace {

void ImportVideo(AssetImport& file) { file.Add(New<VideoClip>(std::move(file.bytes))); }

constexpr Importer kImporters[] = {
    {".mp4", kTypeList<VideoClip>, &ImportVideo},
    {".webm", kTypeList<VideoClip>, &ImportVideo},
};

}  // namespace

TypeList VideoTypes() { return kTypeList<VideoClip, VideoPlayer, Handheld, MovieMode>; }

std::span<const Importer> VideoImporters() { return kImporters; }

}  // namespace parlour
