/*
 * Checks sound playback by its samples: most tests pull the mix through the static Mixer::Mix and
 * measure how strong single frequencies are in it. Playback moves on both when samples are pulled
 * and when frames are stepped, so the order and length of those calls decide what a check hears.
 * The last test runs the whole application as a process instead, with SDL's disk driver feeding
 * the microphone from one file and writing the loudspeaker to another.
 */
#include "base/files.h"
#include "platform/media/sound_source.h"
#include "platform/media/sound_system.h"
#include "support/loopback_server.h"
#include "support/test_app.h"
#include "support/world_test.h"

namespace parlour {
namespace {

/// The amplitude of one frequency in the left channel of the mixer's output.
double Strength(std::span<const float> output, double frequency) {
  // Correlating with both a sine and a cosine makes the phase irrelevant. A tone of amplitude A
  // sums to A * frames / 2, which the final factor of 2 / frames undoes. The result is exact when
  // the stretch holds whole cycles, as 400 Hz does in 0.25 s (100 cycles).
  double sine = 0, cosine = 0;
  const size_t frames = output.size() / Mixer::kChannels;
  for (size_t i = 0; i < frames; ++i) {
    const double angle = 2 * std::numbers::pi * frequency * i / Mixer::kRate;
    sine += output[i * Mixer::kChannels] * std::sin(angle);
    cosine += output[i * Mixer::kChannels] * std::cos(angle);
  }
  return 2 * std::hypot(sine, cosine) / frames;
}

std::vector<float> Mix(double seconds) {
  std::vector<float> output(static_cast<size_t>(RoundToInt(seconds * Mixer::kRate)) * Mixer::kChannels);
  Mixer::Mix(output);
  return output;
}

/// Half a second at half the full scale.
std::string ToneFile(const std::string& name, const std::string& frequency) {
  const ScratchFolder folder;
  // sox picks the format from the extension in `name`.
  OutputOf({"sox", "-n", "-r", "16000", folder / name, "synth", "0.5", "sine", frequency, "vol", "0.5"});
  return ReadFile(folder / name);
}

class SoundTest : public WorldTest {
 protected:
  SoundTest() {
    Spawn(R"({"name": "Speaker", "components": [{"type": "Engine.SoundSource", "clip": {"asset": "low"}}]})",
          {{"low.flac", ToneFile("low.flac", "400")}});
    Lua("source = Engine.SceneObject.Find('Speaker'):GetComponent(Engine.SoundSource)");
  }

  // Members are built before the constructor's body runs, so the sound system exists when the
  // speaker is spawned.
  SoundSystem sounds{world, false};
};

TEST_F(SoundTest, TheMixFollowsVolumePitchLoopAndOneShots) {
  auto output = Mix(0.25);
  EXPECT_NEAR(Strength(output, 400), 0.5, 0.01);
  // Careless upsampling of a 16 kHz file would mirror 400 Hz to 15,600 Hz.
  EXPECT_LT(Strength(output, 16'000 - 400), 0.001) << "resampling left an image";

  const RawServer server([file = ToneFile("high.ogg", "1000")](auto&) { return RawServer::Response(200, file); });
  // Pitch 2 turns 400 Hz into 800 and the one-shot's 1000 Hz into 2000. The loop's strength is 0.5
  // in the file times volume 0.5, or 0.25; the one-shot is halved once more by its own scale, to
  // 0.125.
  LuaRoutine(fmt::format(R"(
    source:Pause()
    local request = Engine.Networking.WebRequest.Get("{}")
    request.downloadHandler = Engine.Networking.SoundDownloadHandler()
    Routine.Wait(request:Send())
    near(source.time, 0.25)
    source.volume, source.pitch, source.loop = 0.5, 2, true
    source:Resume()
    source:PlayOneShot(request.downloadHandler.clip, 0.5))",
                         server.Url()));
  output = Mix(0.2);
  EXPECT_NEAR(Strength(output, 800), 0.25, 0.01);
  EXPECT_NEAR(Strength(output, 2000), 0.125, 0.01);
  // At double pitch the half-second one-shot lasts 0.25 s, so 0.2 + 0.1 s takes it past its end
  // while the loop goes on.
  Mix(0.1);
  output = Mix(1);
  EXPECT_NEAR(Strength(output, 800), 0.25, 0.01);
  EXPECT_LT(Strength(output, 2000), 0.001);

  Lua("source.enabled = false");
  EXPECT_THAT(Mix(0.01), testing::Each(0));
}

TEST_F(SoundTest, PlaybackKeepsTimeWithoutADevice) {
  Lua("Engine.Time.timeScale = 0");
  // The clip has 0.5 s, or 30 frames: 28 leave it playing and 32 do not. From 0.4 s, 6 frames
  // remain and 7 are stepped.
  Step(28);
  Lua("assert(source.isPlaying) near(source.time, 28 / 60, 0.02)");
  Step(4);
  Lua("assert(not source.isPlaying) source.time = 0.4 source:Play()");
  Step(7);
  Lua("assert(not source.isPlaying) source.pitch = 0 / 0 source.time = 1 / 0 source:Play()");
  Mix(0.01);
  Lua("raises('channels', Engine.SoundClip.Create, 'x', 1, 0, 8000)");
  // Two channels of 2^31 - 1 frames hold more samples than a 32-bit int can count.
  Lua("raises('long', Engine.SoundClip.Create, 'x', 2 ^ 31 - 1, 2, 8000)");
}

TEST_F(SoundTest, AStreamedClipIsReadAheadAndLoops) {
  // `frame` starts as nil, so the position callback has to run before the first read.
  Lua(R"(
    seeks = {}
    local frame
    source.clip = Engine.SoundClip.Create("stream", 4000, 1, 8000, true, function(samples)
      for i = 0, #samples - 1 do samples[i] = math.sin((frame + i) * 2 * math.pi * 500 / 8000) / 2 end
      frame = frame + #samples
    end, function(to) frame, seeks[#seeks + 1] = to, to end)
    source.loop = true
    source:Play())");
  Step(40);
  EXPECT_NEAR(Strength(Mix(0.2), 500), 0.5, 0.01);
  // The clip lasts 0.5 s and about 0.87 s have played: one seek for the start and one for the
  // loop.
  Lua("equal(seeks, {0, 0}) source.loop = false");
  Step(60);
  Lua("assert(not source.isPlaying)");
}

TEST(SoundDeviceTest, WhatTheMicrophoneHearsReachesTheLoudspeaker) {
  const TestApp app(R"(
    local clip = Engine.Microphone.Start(nil, false, 1, 8000)
    while Engine.Microphone.isRecording do Routine.WaitEndOfFrame() end
    local source = Engine.SceneObject("Speaker"):AddComponent(Engine.SoundSource)
    source:PlayOneShot(clip)
    while source.isPlaying do Routine.WaitEndOfFrame() end)");
  const std::string heard = app.folder / "heard.f32", played = app.folder / "played.f32";
  OutputOf({"sox", "-n", "-r", "8000", heard, "synth", "2", "sine", "440", "vol", "0.5"});
  Process player(app.Command({"--headless", "--size", "64x64"}),
                 {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILEIN=" + heard, "SDL_DISKAUDIOFILE=" + played});
  ASSERT_EQ(player.Wait(), 0);
  ExpectNoProblems(player.Output());

  const std::string bytes = ReadFile(played);
  const std::span output(reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float));
  // The slice below ends at sample kRate * 3 / 2, and a subspan past the end would be undefined.
  ASSERT_GT(output.size(), Mixer::kRate * 3 / 2);
  EXPECT_NEAR(Strength(output.subspan(Mixer::kRate / 2, Mixer::kRate), 440), 0.5, 0.02);
}

}  // namespace
}  // namespace parlour
