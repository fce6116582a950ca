/*
 * Decodes a sound file held in memory with libsndfile, which reads it through the callbacks of
 * MemoryFile. The samples are gathered piece by piece as floats until the library delivers no
 * more.
 */
#include <sndfile.h>

#include <algorithm>

#include "base/error.h"
#include "platform/media/mixer.h"

namespace parlour {
namespace {

constexpr sf_count_t kFramesAtOnce = 4096;

struct MemoryFile {
  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t from = whence == SF_SEEK_SET ? 0 : whence == SF_SEEK_CUR ? Tell(self) : Length(self);
    // The result stays between 0 and the length: in 100 bytes, moving on by 20 from 90 ends at
    // 100. Read relies on this, since copy throws for a start beyond the end.
    return Of(self).position = from + std::clamp(offset, -from, Length(self) - from);
  }
  static sf_count_t Read(void* target, sf_count_t count, void* self) {
    const auto copied = Of(self).bytes.copy(static_cast<char*>(target), std::max<sf_count_t>(count, 0), Tell(self));
    Of(self).position += copied;
    return copied;
  }

  std::string_view bytes;
  sf_count_t position = 0;
};

}  // namespace

Sound Sound::Decode(std::string_view bytes) {
  SF_VIRTUAL_IO access{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
  MemoryFile memory{bytes};
  SF_INFO format{};
  // Declared after memory, so the file is closed while its callbacks can still use it, even when
  // something below throws.
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&access, SFM_READ, &format, &memory),
                                                         sf_close);
  if (!file) throw Error("cannot read the sound: {}", sf_strerror(nullptr));

  // The length that a header claims is not trusted.
  Sound sound = Silent(0, format.channels, format.samplerate);
  std::vector<float> piece(kFramesAtOnce * sound.channels);
  for (sf_count_t frames; (frames = sf_readf_float(file.get(), piece.data(), kFramesAtOnce)) > 0;) {
    sound.samples.insert(sound.samples.end(), piece.begin(), piece.begin() + frames * sound.channels);
    // Checked after each piece, so decoding stops at most one piece past the limit.
    if (std::ssize(sound.samples) > kMaxSamples) throw Error("the sound is too long");
  }
  sound.samples.shrink_to_fit();
  return sound;
}

}  // namespace parlour
