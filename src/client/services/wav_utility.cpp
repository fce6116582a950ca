/*
 * Converts between sound clips, which hold float samples, and WAV bytes. ToClip looks up the
 * format and data chunks by tag and scales integer samples of 8 to 32 bits to floats. FromClip
 * writes 16-bit PCM in a fixed order: file header, format, data. The header states the data size
 * before the data exists, so that size and WriteFileData must agree. CustomToClip and
 * CustomFromClip handle bare 16-bit samples with no header at all.
 */
#include "client/services/wav_utility.h"

#include <fmt/chrono.h>

#include <filesystem>

#include "base/files.h"
#include "platform/device/application.h"

namespace parlour {
namespace {

// Everything before the samples: 12 bytes of file header, 8 + 16 for the format chunk, and 8 for
// the tag and size of the data chunk.
constexpr int kHeaderSize = 44;
constexpr int kChunkHeaderSize = 8;
constexpr int kFormatSize = 16;
constexpr uint16_t kIntegerPcm = 1;
// Used for reading and writing alike, so that samples keep their value both ways. The lowest one,
// -32768, therefore reads as slightly less than -1.
constexpr float kFullScale16 = 32767;
constexpr const char* kDefaultName = "wav";
constexpr const char* kDefaultFolder = "recordings";

// Expects a normalised path, since ".." would defeat a comparison of prefixes. Joining with ""
// ends the folder in a separator: "/data/app" becomes "/data/app/", which "/data/app2/a.wav" does
// not start with.
bool IsInside(const std::string& path, const std::string& folder) {
  return path.starts_with((std::filesystem::path(folder) / "").lexically_normal().string());
}

/// The content of the first chunk with that tag.
std::string_view FindChunk(std::string_view file, std::string_view tag) {
  ByteReader reader(file);
  // Passes over "RIFF", the file size and "WAVE"; the chunks begin after these 12 bytes.
  reader.Take(kChunkHeaderSize + 4);
  while (reader.Remaining() > 0) {
    const std::string_view found = reader.Take(4);
    // The inner read takes the chunk's size, and the outer one then takes that many bytes.
    const std::string_view content = reader.Take(reader.Read<uint32_t>());
    if (found == tag) return content;
    // Chunks of odd size are followed by a padding byte: after 5 bytes of content, one more is
    // skipped. The minimum allows for a file that ends without it.
    reader.Take(std::min(content.size() % 2, reader.Remaining()));
  }
  throw Error("the WAV file has no \"{}\" chunk", tag);
}

// 8-bit samples are unsigned with silence at 128, so 0 gives -1, 128 gives 0 and 255 gives about
// 0.992.
float Read8(ByteReader& data) { return (data.Read<uint8_t>() - 128) / 128.0f; }
float Read16(ByteReader& data) { return data.Read<int16_t>() / kFullScale16; }
float Read24(ByteReader& data) {
  // The lowest byte comes first and has no sign; the two above it carry the sign. Bytes 00 00 80
  // give -32768 * 256 + 0 = -8388608, which scales to -1. Reading it in a statement of its own
  // fixes the order, which a single expression would leave open.
  const int low = data.Read<uint8_t>();
  return static_cast<float>(data.Read<int16_t>() * 256 + low) * 0x1p-23f;
}
float Read32(ByteReader& data) { return static_cast<float>(data.Read<int32_t>()) * 0x1p-31f; }

std::vector<float> ReadSamples(std::string_view bytes, int bits) {
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) throw Error("{} bit depth is not supported.", bits);
  // The depth picks the reader: 24 / 8 - 1 = 2 is Read24. The check above keeps the index in
  // range.
  const auto read = std::array{Read8, Read16, Read24, Read32}[bits / 8 - 1];
  // The division rounds down, so an incomplete last sample is dropped: 7 bytes at 16 bits make 3
  // samples.
  std::vector<float> samples(bytes.size() / (bits / 8));
  ByteReader data(bytes);
  for (float& sample : samples) sample = read(data);
  return samples;
}

Ref<SoundClip> MakeClip(std::string name, const std::vector<float>& samples, int channels, int rate) {
  // A frame holds one sample for each channel: 10 samples in 2 channels are 5 frames. The maximum
  // prevents a division by zero when a file states no channels.
  const size_t frames = samples.size() / std::max(channels, 1);
  const auto clip = SoundClip::Create(std::move(name), Truncate(frames), channels, rate);
  clip->SetSamples(samples);
  return clip;
}

std::string TimeStamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // In UTC. The milliseconds are padded to three digits, so 7 becomes "007", and they keep
  // recordings made within the same second apart.
  return fmt::format("{:%y%m%d-%H%M%S}-{:03}", fmt::gmtime(system_clock::to_time_t(now)),
                     duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

}  // namespace

void WavUtility::Describe(TypeBuilder<WavUtility>& type) {
  // Scripts pass nil in the place of the path that is given out.
  type.StaticProperty("BlockSize_16Bit", [] { return BlockSize_16Bit; })
      .Static("ToClip",
              [](const std::string& text) {
                // A script's text may be the file itself or its path; a text that starts with
                // "RIFF" is taken as the file.
                return text.starts_with("RIFF") ? ToClip(text, 0, kDefaultName) : ToClip(text);
              })
      .Names("text")
      .Static("ToClip", Overload<ByteView, int, std::string>(&ToClip), Defaults(0, kDefaultName))
      .Names("fileBytes, offsetSamples, name")
      .Static("FromClip", Overload<const SoundClip&>(&FromClip))
      .Names("clip")
      .Static(
          "FromClip",
          [](const SoundClip& clip, const OptionalText&, bool saveAsFile, const std::string& dirname) {
            return FromClip(clip, saveAsFile, dirname);
          },
          Defaults(true, kDefaultFolder))
      .Names("clip, filePath, saveAsFile, dirname")
      .Static("FromClip", Overload<const SoundClip&, bool, const std::string&>(&FromClip), Defaults(kDefaultFolder))
      .Names("clip, saveAsFile, dirname")
      .Static("BitDepth", &BitDepth)
      .Names("clip")
      .Static("CustomToClip", &CustomToClip)
      .Names("filePath, sampleRate")
      .Static("CustomFromClip", &CustomFromClip)
      .Names("clip, realLen, totalLen");
}

Ref<SoundClip> WavUtility::ToClip(const std::string& filePath) {
  // Normalised before the check, and the same result is then read, so "recordings/../a.wav" is
  // judged by where it really leads.
  const std::string path = std::filesystem::path(filePath).lexically_normal();
  if (!IsInside(path, Application::PersistentDataPath()) && !IsInside(path, Application::DataPath())) {
    Log::Warning("Only files stored under the app's data folders are supported: {}", filePath);
    return nullptr;
  }
  return ToClip(ReadFile(path), 0, kDefaultName);
}

Ref<SoundClip> WavUtility::ToClip(ByteView fileBytes, int, std::string name) {
  ByteReader format(FindChunk(fileBytes, "fmt "));
  const auto code = format.Read<uint16_t>();
  const auto channels = format.Read<uint16_t>();
  const auto rate = format.Read<int32_t>();
  // Skips the byte rate and the block size, which follow from the other fields.
  format.Take(sizeof(int32_t) + sizeof(uint16_t));
  const auto bits = format.Read<uint16_t>();
  const auto clip = MakeClip(std::move(name), ReadSamples(FindChunk(fileBytes, "data"), bits), channels, rate);
  // Last, because its warning may run a script, which may change the bytes.
  FormatCode(code);
  return clip;
}

Ref<ByteArray> WavUtility::FromClip(const SoundClip& clip) {
  std::string stream;
  // Each sample takes two bytes, which is also what WriteFileData appends. Samples() covers all
  // channels, so their number is not multiplied in again.
  WriteFileHeader(stream, static_cast<int>(clip.Samples().size()) * BlockSize_16Bit);
  WriteFileFormat(stream, clip.Channels(), clip.Rate(), 16);
  WriteFileData(stream, clip);
  return New<ByteArray>(std::move(stream));
}

// The bytes are returned in either case, the path only when a file was written.
std::pair<Ref<ByteArray>, OptionalText> WavUtility::FromClip(const SoundClip& clip, bool saveAsFile,
                                                             const std::string& dirname) {
  const Ref<ByteArray> file = FromClip(clip);
  if (!saveAsFile) return {file, std::nullopt};
  const std::string path = fmt::format("{}/{}/{}.wav", Application::PersistentDataPath(), dirname, TimeStamp());
  CreateParentFolder(path);
  WriteFileAtomically(path, file->bytes);
  return {file, path};
}

uint16_t WavUtility::BitDepth(const SoundClip& clip) {
  // Widened to 64 bits first, so that the product of frames and channels cannot overflow an int.
  const auto count = static_cast<float>(int64_t{clip.Frames()} * clip.Channels());
  const int depth = RoundToInt(count * clip.Length() / static_cast<float>(clip.Rate()));
  if (depth > UINT16_MAX) throw Error("{} does not fit in 16 bits", depth);
  return static_cast<uint16_t>(depth);
}

Ref<SoundClip> WavUtility::CustomToClip(const std::string& filePath, int sampleRate) {
  // The file has no header to read, so the rate comes from the caller and the samples are taken as
  // one channel.
  return MakeClip(kDefaultName, CustomConvert16BitByteArrayToClipData(ReadFile(filePath)), 1, sampleRate);
}

Ref<ByteArray> WavUtility::CustomFromClip(const SoundClip& clip, float realLen, float totalLen) {
  const auto samples = clip.Samples();
  // Keeps the recorded share of the clip: 1 second of 4 with 1000 samples gives 250. The minimum
  // below caps the count when `realLen` exceeds `totalLen`.
  const auto count = Truncate<size_t>(realLen / totalLen * static_cast<float>(samples.size()));
  return New<ByteArray>(ConvertClipDataToInt16ByteArray(samples.first(std::min(count, samples.size()))));
}

int WavUtility::WriteFileHeader(std::string& stream, int dataSize) {
  const size_t before = stream.size();
  // The stated size leaves out the tag and the size field itself: 200 bytes of samples give 44 - 8
  // + 200 = 236.
  AppendNumber<int32_t>(stream += "RIFF", kHeaderSize - kChunkHeaderSize + dataSize);
  stream += "WAVE";
  return static_cast<int>(stream.size() - before);
}

int WavUtility::WriteFileFormat(std::string& stream, int channels, int sampleRate, uint16_t bitDepth) {
  // Bytes for one sample in every channel: 2 channels of 16 bits give 4, and at a rate of 44100
  // that makes 176400 bytes a second.
  const int blockSize = channels * bitDepth / 8;
  AppendNumber<int32_t>(stream += "fmt ", kFormatSize);
  AppendNumber<uint16_t>(stream, kIntegerPcm);
  AppendNumber<uint16_t>(stream, channels);
  AppendNumber<int32_t>(stream, sampleRate);
  AppendNumber<int32_t>(stream, sampleRate * blockSize);
  AppendNumber<uint16_t>(stream, blockSize);
  AppendNumber<uint16_t>(stream, bitDepth);
  return kChunkHeaderSize + kFormatSize;
}

int WavUtility::WriteFileData(std::string& stream, const SoundClip& clip) {
  const std::string data = ConvertClipDataToInt16ByteArray(clip.Samples());
  // The type matters as well as the value: AppendNumber takes the width of the size field from it.
  const auto size = static_cast<int32_t>(data.size());
  AppendNumber(stream += "data", size);
  stream += data;
  return kChunkHeaderSize + size;
}

std::string WavUtility::ConvertClipDataToInt16ByteArray(std::span<const float> data) {
  std::string bytes;
  bytes.reserve(data.size() * BlockSize_16Bit);
  // Rounds to the nearest step before the conversion, which would otherwise cut off the fraction:
  // 1.0 becomes 32767, and 0.5 gives 16383.5, which by default rounds to the even 16384.
  for (const float sample : data) AppendNumber(bytes, Truncate<int16_t>(std::nearbyint(sample * kFullScale16)));
  return bytes;
}

std::vector<float> WavUtility::CustomConvert16BitByteArrayToClipData(std::string_view source) {
  return ReadSamples(source, 16);
}

// Names the format code, or warns and gives the empty text for one that is not listed. ToClip
// calls it for the warning alone. The names are literals, so the returned view stays valid.
std::string_view WavUtility::FormatCode(uint16_t code) {
  static constexpr std::pair<uint16_t, std::string_view> kNames[] = {
      {kIntegerPcm, "PCM"}, {2, "ADPCM"}, {3, "IEEE"}, {7, "μ-law"}, {65534, "WaveFormatExtensable"}};
  for (const auto& [known, name] : kNames) {
    if (known == code) return name;
  }
  Log::Warning("Unknown wav code format:{}", code);
  return "";
}

}  // namespace parlour
