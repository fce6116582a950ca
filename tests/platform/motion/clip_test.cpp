/*
 * Tests a clip player that moves a model's x position and drives fields of its child. The fixture
 * spawns the model with three clips, steps once so that the default clip takes effect, and leaves
 * Lua globals for the player and two of its clip states. Later checks compare x after a number of
 * frames with a value worked out from speed, wrap mode and weights. Since the states are shared
 * objects, settings made in one step of a test carry over to the next.
 */
#include "platform/motion/clip_player.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::HasSubstr;

/// Takes x evenly from `from` to `to` in a second.
std::string Slide(int from, int to) {
  // With both slopes equal to the rise over one second, the cubic between the keys becomes a
  // straight line.
  return fmt::format(R"({{"type": "Engine.AnimationClip", "tracks": [{{"field": "localPosition.x", "keys": [
      {{"time": 0, "value": {0}, "outSlope": {2}}}, {{"time": 1, "value": {1}, "inSlope": {2}}}]}}]}})",
                     from, to, to - from);
}

class ClipTest : public WorldTest {
 protected:
  ClipTest() {
    // The track with the path "Missing" has no object to drive and must not spoil the others.
    Spawn(R"({"name": "Model", "components": [{"type": "Engine.ClipPlayer", "clip": {"asset": "glow"},
              "clips": [{"asset": "slide"}, {"asset": "far"}]}],
              "children": [{"name": "Glow", "components": [{"type": "Engine.UI.Image"}]}]})",
          {{"slide.asset.json", Slide(0, 60)}, {"far.asset.json", Slide(1000, 1000)}, {"glow.asset.json", R"(
            {"type": "Engine.AnimationClip", "tracks": [
              {"path": "Missing", "field": "localScale.x", "keys": [{"time": 0, "value": 2}]},
              {"path": "Glow", "component": "Engine.UI.Image", "field": "color.a", "keys": [{"time": 0, "value": 0.25}]},
              {"path": "Glow", "component": "Engine.SceneObject", "field": "active", "keys": [{"time": 0, "value": 0}]}]})"}});
    Step();
    Lua(R"(
      model = Engine.SceneObject.Find("Model")
      player = model:GetComponent(Engine.ClipPlayer)
      slide, far = player:State "slide", player:State "far"
      function x() return model.transform.localPosition.x end
    )");
  }

  double XAfter(int frames) {
    Step(frames);
    return Unbox<double>(Lua("return x()"));
  }
};

TEST_F(ClipTest, ItsOwnClipPlaysByItselfAndDrivesDescribedFields) {
  // The clip has switched Glow off, so the scene-wide search misses it while the transform's own
  // search still finds it. Its keys are all at time 0, so it has already ended.
  Lua(R"(
    local glow = model.transform:Find "Glow"
    near(glow:GetComponent(Engine.UI.Image).color, {r = 1, a = 0.25})
    equal({Engine.SceneObject.Find "Glow", player.isPlaying}, {nil, false})
  )");
}

TEST_F(ClipTest, WrapsForwardsAndBackwards) {
  // Each case runs 1.25 s of a one-second slide from 0 to 60. Loop is then at 0.25 s (15) and
  // PingPong on its way back at 0.75 s (45). Backwards play starts at the end, which swaps those
  // two results.
  const std::tuple<const char*, int, double, bool> cases[] = {
      {"Once", 1, 60, false}, {"Hold", 1, 60, true},  {"Loop", 1, 15, true},     {"PingPong", 1, 45, true},
      {"Once", -1, 0, false}, {"Loop", -1, 45, true}, {"PingPong", -1, 15, true}};
  for (const auto& [wrap, speed, x, playing] : cases) {
    Lua(fmt::format("player:Stop() slide.wrapMode, slide.speed = Engine.ClipWrap.{}, {} player:Play 'slide'", wrap,
                    speed));
    EXPECT_NEAR(XAfter(75), x, 0.01) << wrap << speed;
    EXPECT_EQ(Unbox<bool>(Lua("return player.isPlaying")), playing) << wrap << speed;
  }
}

TEST_F(ClipTest, CrossFadesQueuesLayersAndAdds) {
  // `slide` stands still at 0 and `far` at 1000, so x is 1000 times the weight of `far`: 500 after
  // half the fade.
  Lua("slide.speed = 0 player:Play 'slide' player:CrossFade('far', 0.5)");
  EXPECT_NEAR(XAfter(15), 500, 0.1);
  EXPECT_NEAR(XAfter(16), 1000, 0.1);
  // The queued clip waits for `far` to finish. After 51 of its 60 frames x is still 1000; at frame
  // 90 `slide` has run for about half a second. The tolerance allows one frame, which is worth 1.
  Lua("equal(slide.enabled, false) slide.speed = 1 player:Enqueue 'slide'");
  EXPECT_NEAR(XAfter(20), 1000, 0.1);
  EXPECT_NEAR(XAfter(39), 30, 1.1);

  // The higher layer takes its weight of 0.25 first, giving 250, and leaves the rest to `slide` at
  // 0.
  Lua("slide.speed, slide.time, far.layer, far.speed = 0, 0, 1, 0 player:Blend('far', 0.25, 0)");
  EXPECT_NEAR(XAfter(2), 250, 0.1);
  // Half of the slide adds 30 to the 250 left behind. It must be added once, not again in each of
  // the five frames.
  Lua("player:Stop 'far' slide.blendMode, slide.time = Engine.ClipBlendMode.Add, 0.5");
  EXPECT_NEAR(XAfter(5), 280, 0.1);
}

TEST_F(ClipTest, AStateIsTrackedUntilItsPlayerLetsGoOfIt) {
  // Asking twice yields the same state object, and its name stays readable after its clip is
  // removed. Destroying the player takes effect with the next step.
  Lua(R"(
    local slideAgain = player:State "slide"
    player:RemoveClip "slide"
    equal({ rawequal(slide, slideAgain), slide.isTracked, far.isTracked, slide.name }, { true, false, true, "slide" })
    Engine.Object.Destroy(player)
  )");
  Step();
  Lua("equal(far.isTracked, false)");
}

TEST_F(ClipTest, MistakesAreNamed) {
  Lua(R"(raises('no clip named "jump"', player.Play, player, "jump"))");
  const std::pair<const char*, const char*> cases[] = {
      {R"("field": "localScale.x")", "has no keys"},
      {R"("field": "size", "keys": [{}])", "no field \"size\""},
      {R"("field": "localScale.q", "keys": [{}])", "no part \"q\""},
      {R"("field": "name", "keys": [{}])", "cannot drive"},
      {R"("component": "Engine.Mesh", "field": "x", "keys": [{}])", "no component class"}};
  for (const auto& [track, cause] : cases) {
    // The doubled braces leave one literal pair around the track, so each case is a clip with a
    // single faulty track.
    const std::string clip = fmt::format(R"({{"type": "Engine.AnimationClip", "tracks": [{{{}}}]}})", track);
    EXPECT_THAT(ErrorOf([&] {
                  Spawn(R"({"components": [{"type": "Engine.ClipPlayer", "clip": {"asset": "bad"}}]})",
                        {{"bad.asset.json", clip}});
                }),
                HasSubstr(cause));
  }
}

}  // namespace
}  // namespace parlour
