#pragma once

#include "base/bytes.h"
#include "platform/media/sound_clip.h"

namespace parlour {

/// Turns clips into WAV files, or into bare 16-bit samples of one channel, and back.
class WavUtility {
  PARLOUR_STATIC_CLASS(WavUtility, "WavUtility");

  static constexpr int BlockSize_16Bit = 2;

  /// None, with a warning, for a file outside the app's data folders.
  static Ref<SoundClip> ToClip(const std::string& filePath);
  /// Reads integer samples of 8, 16, 24 or 32 bits.
  static Ref<SoundClip> ToClip(ByteView fileBytes, int offsetSamples, std::string name);
  static Ref<ByteArray> FromClip(const SoundClip& clip);
  /// Also gives the path of the file, when it saves one.
  static std::pair<Ref<ByteArray>, OptionalText> FromClip(const SoundClip& clip, bool saveAsFile,
                                                          const std::string& dirname);
  /// Whatever its name says: the number of samples, times the length in seconds, over the sample rate.
  static uint16_t BitDepth(const SoundClip& clip);

  static Ref<SoundClip> CustomToClip(const std::string& filePath, int sampleRate);
  /// The leading `realLen / totalLen` of the clip.
  static Ref<ByteArray> CustomFromClip(const SoundClip& clip, float realLen, float totalLen);

 private:
  // Each returns the number of bytes that it appended.
  static int WriteFileHeader(std::string& stream, int dataSize);
  static int WriteFileFormat(std::string& stream, int channels, int sampleRate, uint16_t bitDepth);
  static int WriteFileData(std::string& stream, const SoundClip& clip);

  static std::string ConvertClipDataToInt16ByteArray(std::span<const float> data);
  static std::vector<float> CustomConvert16BitByteArrayToClipData(std::string_view source);
  static std::string_view FormatCode(uint16_t code);
};

}  // namespace parlour
