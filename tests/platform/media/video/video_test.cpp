/*
 * Plays short films generated by ffmpeg and checks them by the pixels on screen, the events
 * scripts receive and the sound in the mix. A test writes a film into the scratch folder, hands it
 * to a player as an asset, a URL or a path, and steps frames until a Lua condition holds. The
 * listeners gather event details in the Lua table `heard`, which persists through a test, so later
 * checks must count from what is already there or clear it first.
 */
#include "base/files.h"
#include "platform/media/sound_system.h"
#include "platform/media/video/video_player.h"
#include "support/loopback_server.h"
#include "support/process.h"
#include "support/scratch_folder.h"
#include "support/screen_test.h"

namespace parlour {
namespace {

// Encoding the film is lossy, so its colours come back slightly off.
constexpr int kColorTolerance = 12;

class VideoTest : public ScreenTest {
 protected:
  VideoTest() : ScreenTest(100, 100) {}

  /// Ten pictures in one second, 66 by 32: red and then blue, below a white band.
  std::string Film(const std::string& name, bool withSound) {
    // Pictures 0 to 4 are red and 5 to 9 blue. The labels out0 and out1 make the picture and the
    // tone separate streams.
    std::string graph =
        "color=red:66x32:r=10:d=1,drawbox=c=blue:t=fill:enable='gte(n,5)',drawbox=c=white:t=fill:h=8[out0]";
    if (withSound) graph += ";sine=440:d=1[out1]";
    OutputOf({"ffmpeg", "-nostdin", "-f", "lavfi", "-i", graph, folder / name});
    return folder / name;
  }

  /// Known to scripts as `player`, with what its events brought in `heard`.
  VideoPlayer& SpawnPlayer(std::map<std::string, std::string> files = {}) {
    // The clip is named "film", so a caller's file must be called film with some extension.
    // Without files the player has no clip and the test sets a URL.
    const char* clip = files.empty() ? "" : R"(, "clip": {"asset": "film"})";
    const std::string json = fmt::format(R"({{"name": "Film", "components": [{{"type": "Engine.UI.RawImage"}},
      {{"type": "Engine.Video.VideoPlayer", "playOnEnable": false {}}}]}})",
                                         clip);
    SceneObject& object = Spawn(json, std::move(files), &SpawnCanvas("").GetTransform());
    // An event that brings a detail is recorded by it, the others by whether the sender was this
    // player. A plain `true` thus also proves the sender.
    Lua(R"(player, heard = find("Film", Engine.Video.VideoPlayer), {}
      for _, name in ipairs { "onPrepared", "onEnded", "onError", "onFrame", "onSeeked" } do
        heard[name] = {}
        player[name]:AddListener(function(sender, detail) table.insert(heard[name], detail or sender == player) end)
      end)");
    return *object.GetComponent<VideoPlayer>();
  }

  void StepUntilLua(const std::string& condition) {
    StepUntil([&] { return Unbox<bool>(Lua("return " + condition)); });
  }

  ScratchFolder folder;
};

TEST_F(VideoTest, AClipShowsItsPicturesInOrderSeeksAndLoops) {
  SpawnPlayer({{"film.mp4", ReadFile(Film("film.mp4", false))}});
  Lua("player:Prepare()");
  StepUntilLua("player.isPrepared");
  // Preparing alone shows the first picture but must not start the clock: time is still 0 after 20
  // frames.
  Step(20);
  Lua("equal({ player.width, player.height, player.length, player.frameRate, player.time }, { 66, 32, 1, 10, 0 })");
  EXPECT_THAT(PixelAt(50, 10), IsColor("#ff0000", kColorTolerance));
  // Pixel rows count upwards, so the band at the top of the film is found at y = 95.
  EXPECT_THAT(PixelAt(50, 95), IsColor("#ffffff", kColorTolerance));

  Lua("player:Play()");
  StepUntilLua("not player.isPlaying");
  Lua(R"(equal(heard.onFrame, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 })
    equal({ heard.onPrepared, heard.onEnded }, { { true }, { true } })
    near(player.time, 1, 0.04))");
  EXPECT_THAT(PixelAt(50, 10), IsColor("#0000ff", kColorTolerance));

  // At ten pictures a second, 0.45 s falls in picture 4, the last red one. The pictures before it
  // must not be reported on the way.
  Lua("heard.onFrame = {} player.time = 0.45");
  StepUntilLua("#heard.onSeeked > 0");
  Lua("equal({ heard.onSeeked, heard.onFrame }, { { 0.45 }, { 4 } })");
  EXPECT_THAT(PixelAt(50, 10), IsColor("#ff0000", kColorTolerance));

  Lua("player.loop, player.speed = true, 4 player:Play()");
  // One end is left over from the first run, so three means that two loops have finished. The
  // player is then destroyed from inside its own event.
  StepUntilLua("#heard.onEnded == 3");
  Lua("player.onFrame:AddListener(function() player.sceneObject:DestroyNow() end)");
  StepUntilLua("not Engine.Object.IsAlive(player)");
}

TEST_F(VideoTest, ADownloadedVideoIsHeardAndFollowsItsSound) {
  const std::string file = ReadFile(Film("film.webm", true));
  const RawServer server([&](const std::string&) { return RawServer::Response(200, file); });
  VideoPlayer& player = SpawnPlayer();
  player.SetUrl(server.Url());
  player.Play();
  StepUntilLua("player.isPrepared");

  std::vector<float> output(Mixer::kRate * Mixer::kChannels * 3 / 4);
  Mixer::Mix(output);
  int crossings = 0;
  // Counts rises through 0.02 in the left channel, comparing each frame with the one two samples
  // earlier. The threshold lies above zero so that silence counts nothing; 0.75 s of 440 Hz gives
  // 330 rises.
  for (size_t i = 2; i < output.size(); i += Mixer::kChannels) crossings += output[i - 2] < 0.02 && output[i] >= 0.02;
  EXPECT_NEAR(crossings, 440 * 0.75, 6);
  // With 0.75 s mixed, the film stands in picture 7, which covers 0.7 to 0.8 s.
  StepUntilLua("heard.onFrame[#heard.onFrame] == 7");

  // From here on stepping frames carries the sound forward, and the film follows it to its end.
  const SoundSystem sounds(world, false);
  StepUntilLua("#heard.onEnded == 1");
}

TEST_F(VideoTest, WhatCannotBePlayedIsReported) {
  Film("film.mp4", false);
  // The playlist names a film that plays by itself, yet opening the list must count as an error.
  const std::string playlist = "ffconcat version 1.0\nfile " + folder / "film.mp4";
  const std::string cutShort = ReadFile(folder / "film.mp4").substr(0, 900);
  VideoPlayer& player = SpawnPlayer();
  for (const auto& path : {folder / "missing.mp4", folder.Write("empty.mp4", ""), folder.Write("list.mp4", playlist),
                           folder.Write("short.mp4", cutShort)}) {
    player.SetUrl(path);
    player.Play();
    StepUntilLua("not player.isPlaying");
    // Taking the newest error off the list fails if there is none, so each path has to report its
    // own.
    Lua("assert(table.remove(heard.onError):find 'the video') equal(heard.onFrame, {})");
  }
}

TEST_F(VideoTest, AMovieCoversTheAppUntilItEndsOrIsTappedAway) {
  Scripts().SetGlobal("path", Box(Film("film.mp4", false)));
  Lua(R"(function play(mode)
      closed = false
      Engine.Handheld.PlayMovie(path, Engine.Color(0, 1, 0), Engine.MovieMode[mode], function() closed = true end)
    end
    play "TapPauses")");
  LuaRoutine("tap { 50, 50 }");
  StepUntil([&] { return PixelAt(50, 40).r > 200; });
  // Ninety frames are 1.5 s, longer than the film, so a red picture proves that the tap paused it.
  Step(90);
  // Fitted to the width of 100, the film is about 48 high and spans rows 26 to 74. Row 20
  // therefore shows the background colour.
  EXPECT_THAT(PixelAt(2, 40), IsColor("#ff0000", kColorTolerance));
  EXPECT_THAT(PixelAt(50, 20), IsColor("#00ff00"));
  LuaRoutine("tap { 50, 50 }");
  StepUntilLua("closed");

  LuaRoutine("play 'Uninterrupted' tap { 50, 50 } press 'Escape' assert(not closed)");
  StepUntilLua("closed");
  LuaRoutine("play 'TapCloses' tap { 50, 50 } awaitInput() awaitInput() assert(closed)");
  EXPECT_EQ(SceneObject::Find("Movie"), nullptr);
}

}  // namespace
}  // namespace parlour
