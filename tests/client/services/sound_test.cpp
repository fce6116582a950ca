/*
 * Checks the sound playing operations and the WAV reading and writing that scripts use. Playback
 * is driven by stepping the world, so its timing does not depend on a real device. The file tests
 * exchange recordings with the sox program in both directions, so that an error shared by the
 * reader and the writer cannot hide itself.
 */
#include "base/bytes.h"
#include "base/files.h"
#include "platform/device/application.h"
#include "platform/media/sound_system.h"
#include "support/test_app.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::HasSubstr;

class ClientSoundTest : public WorldTest {
 protected:
  // The data folder has to exist before a script reads or writes there. Scripts find it as the
  // global "data".
  ClientSoundTest() {
    Application::SetFolders(folder / "app", folder / "data");
    CreateFolder(folder / "data");
    Lua(fmt::format("data = '{}'", folder / "data"));
    Step();
  }

  ScratchFolder folder;
  SoundSystem sounds{world, false};
};

TEST_F(ClientSoundTest, AnOperationReportsEachEndOnce) {
  // Each clip has 8000 samples for a second, so the second argument is its length in seconds; the
  // third is a time limit, with 0 for none. Stopping "early" twice must still give one report.
  Lua(R"(
    ends = {}
    function play(name, seconds, limit)
      local source = Engine.SceneObject(name):AddComponent(Engine.SoundSource)
      return AudioPlayUtil.Create(source, Engine.SoundClip.Create(name, seconds * 8000, 1, 8000), limit)
          :Subscribe(function(operation) ends[#ends + 1] = name .. (operation.isStop and " stopped" or " ended") end)
    end
    play("whole", 1, 0):Play()
    limited = play("limited", 5, 2):Play()
    play("early", 1, 0):Stop():Stop()
    orphan = play("orphan", 5, 0):Play())");
  Step(55);
  // After 55 steps the clip of one second has not ended yet. Destroying the source of "orphan"
  // ends its operation at once, ahead of the others.
  Lua("equal(ends, {'early stopped'}) orphan.audioSource:Destroy()");
  Step(70);
  // By now 125 steps have passed, beyond the end of "whole" and the two second limit of "limited".
  // Reaching the limit finishes the operation but leaves its source playing. Playing it again
  // starts a new round, which may report once more and brings the count to five.
  Lua(R"(
    equal(ends, {"early stopped", "orphan ended", "whole ended", "limited stopped"})
    assert(limited.isFinish and limited.audioSource.isPlaying)
    limited:Play():Stop()
    equal(#ends, 5))");
}

TEST_F(ClientSoundTest, ReadsEveryDepthThatAnotherProgramWrites) {
  for (const char* bits : {"8", "16", "24", "32"}) {
    SCOPED_TRACE(bits);
    // Writes 0.1 seconds at 8000 samples a second, so 800 for each channel: 100 Hz on the left,
    // 200 Hz on the right, at half volume. The option -D turns dithering off, which would add
    // noise to the samples. WAV files keep 8 bit samples unsigned and deeper ones signed.
    OutputOf({"sox",
              "-D",
              "-r",
              "8000",
              "-c",
              "2",
              "-n",
              "-b",
              bits,
              "-e",
              bits[0] == '8' ? "unsigned" : "signed",
              folder / "data/in.wav",
              "synth",
              "0.1",
              "sine",
              "100",
              "sine",
              "200",
              "vol",
              "0.5"});
    // Two steps of the sample depth: about 0.0078 for 8 bits. For 16 bits they would be 0.00003,
    // so the lower bound of 0.0001 applies from there on.
    Lua(fmt::format("tolerance = math.max(2 / 2 ^ {}, 1e-4)", bits));
    // Samples of the two channels alternate, so i / 2 rounded down is the moment and i % 2 the
    // channel. At 100 Hz one sample advances the sine by 2 * pi * 100 / 8000, which is pi / 40,
    // and the right channel goes twice as fast.
    Lua(R"(
      local clip = WavUtility.ToClip(data .. "/in.wav")
      equal({clip.name, clip.samples, clip.channels, clip.sampleRate}, {"wav", 800, 2, 8000})
      local samples = clip:GetSamples()
      for i = 0, 1599 do
        near(samples[i], math.sin(math.floor(i / 2) * (i % 2 + 1) * math.pi / 40) / 2, tolerance)
      end)");
  }
}

TEST_F(ClientSoundTest, WritesWhatAnotherProgramReads) {
  // Six samples for two channels make three moments, stored as 12 bytes after a header of 44. The
  // path is a second result that appears only when a second argument is given, even nil, and a
  // third argument of false leaves it out again.
  const auto path = Unbox<std::string>(Lua(R"(
    clip = Engine.SoundClip.Create("x", 3, 2, 22050)
    clip:SetSamples({0.5, -0.5, 7, -7, 0 / 0, 2.5 / 32767})
    local bytes, path = WavUtility.FromClip(clip, nil)
    assert(path:find("/recordings/%d%d%d%d%d%d%-%d%d%d%d%d%d%-%d%d%d%.wav$"))
    equal({#bytes, select("#", WavUtility.FromClip(clip))}, {44 + 12, 1})
    equal(select(2, WavUtility.FromClip(clip, nil, false)), nil)
    equal(WavUtility.ToClip(bytes, 0, "again").samples, 3)
    equal(WavUtility.ToClip(tostring(bytes)).samples, 3)
    return path)"));
  EXPECT_THAT(OutputOf({"sox", "--i", path}), AllOf(HasSubstr(": 2\n"), HasSubstr("22050"), HasSubstr("3 samples")));
  OutputOf({"sox", path, folder / "data/out.s16"});
  // Two bytes for each sample, the low one first. 0.5 becomes 16384, the values 7 and -7 are held
  // at 32767 and -32768, the one that is not a number becomes 0, and 2.5 rounds to the even 2.
  EXPECT_EQ(ToHex(ReadFile(folder / "data/out.s16")), "004000c0ff7f008000000200");

  // A single extra byte makes half a sample, which the raw reader has to leave out: six samples
  // remain.
  AppendToFile(folder / "data/out.s16", "x");
  Lua(R"(
    local raw = WavUtility.CustomToClip(data .. "/out.s16", 8000)
    equal({raw.samples, raw.channels, raw:GetSamples()[2]}, {6, 1, 1})
    for share, size in pairs { [0.5] = 6, [1] = 12, [9] = 12, [-1] = 0 } do
      equal(#WavUtility.CustomFromClip(clip, share, 1), size)
    end
    equal(WavUtility.BitDepth(Engine.SoundClip.Create("x", 16000, 1, 8000)), 4)
    raises("16 bits", WavUtility.BitDepth, Engine.SoundClip.Create("x", 300, 1, 1)))");
}

TEST_F(ClientSoundTest, RefusesDamagedFilesAndForeignPaths) {
  // The offsets count from zero: 20 is the format code, 22 the channels, 34 the bit depth and 40
  // the data size. Every shortened file is refused. A foreign chunk of odd size, with its padding
  // byte, is stepped over. Both foreign paths give nil, also the one whose folder merely begins
  // with the name of the data folder, while a missing file inside it raises an error with its
  // name.
  Lua(R"(
    local good = tostring(WavUtility.FromClip(Engine.SoundClip.Create("x", 4, 1, 8000)))
    local function with(offset, bytes) return good:sub(1, offset) .. bytes .. good:sub(offset + #bytes + 1) end
    for length = 4, #good - 1 do assert(not pcall(WavUtility.ToClip, good:sub(1, length))) end
    raises("12 bit depth is not supported.", WavUtility.ToClip, with(34, "\12"))
    raises("0 channels", WavUtility.ToClip, with(22, "\0"))
    assert(not pcall(WavUtility.ToClip, with(40, "\255\255\255\255")))
    equal(WavUtility.ToClip(good:sub(1, 36) .. "LIST\1\0\0\0x\0" .. good:sub(37)).samples, 4)
    equal(WavUtility.ToClip(with(20, "\9")).samples, 4)
    equal({WavUtility.ToClip(data .. "/../x.wav"), WavUtility.ToClip(data .. "base/x.wav")}, {})
    raises("x.wav", WavUtility.ToClip, data .. "/x.wav"))");
  // An unknown format code is only reported; the samples were read all the same.
  EXPECT_THAT(log.TakeMessages(), testing::Contains("Unknown wav code format:9"));
}

}  // namespace
}  // namespace parlour
