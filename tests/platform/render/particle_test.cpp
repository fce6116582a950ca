/*
 * Counts particles through Lua and checks their motion, colour and order by single pixels, at 60
 * steps to a second.
 */
#include "platform/render/particle_system.h"
#include "support/screen_test.h"

namespace parlour {
namespace {

class ParticleTest : public ScreenTest {
 protected:
  ParticleTest() : ScreenTest(200, 200) {}
};

TEST_F(ParticleTest, ARoundEmitsItsShareAndEnds) {
  Spawn(R"({"name": "Sparks", "components": [{"type": "Engine.ParticleSystem", "loop": false, "rate": 30.5,
            "burst": 5, "lifetime": [2, 2]}]})");
  Lua("sparks = Engine.SceneObject.Find('Sparks'):GetComponent(Engine.ParticleSystem)");
  // The round lasts one second, so 5 + 30.5 particles, 35 or 36, are out after 90 steps and none
  // has reached its 2 seconds. Paused, they outlast 200 steps that would otherwise end them.
  Step(90);
  Lua("near(sparks.particleCount, 35.5, 0.5); sparks:Pause()");
  Step(200);
  Lua("near(sparks.particleCount, 35.5, 0.5); sparks:Play()");
  Step(200);
  Lua(R"(equal({sparks.particleCount, sparks.isPlaying}, {0, false})
         sparks.maxParticles = 7
         sparks:Emit(1000)
         equal(sparks.particleCount, 7))");
}

TEST_F(ParticleTest, TheyFlyFadeAndAreSortedWithOtherDrawables) {
  Spawn(R"({"transform": {"localPosition": [0, 0, -10]},
            "components": [{"type": "Engine.Camera", "orthographic": true, "orthographicSize": 100}]})");
  const auto spawn = [&](std::string_view colors, int order) {
    return Spawn(
               fmt::format(R"({{"components": [{{"type": "Engine.ParticleSystem", "rate": 0, "burst": 1, "loop": false,
      "direction": [0, 0], "speed": [50, 50], "gravity": [0, -100], "size": [6, 6], "lifetime": [2, 2], {}}},
      {{"type": "Engine.ParticleSystemRenderer", "sortingOrder": {}}}]}})",
                           colors, order))
        .GetComponent<ParticleSystemRenderer>();
  };
  ParticleSystemRenderer* front = spawn(R"("startColor": "#ff0000", "endColor": "#0000ff")", 2);
  spawn(R"("startColor": "#00ff00", "endColor": "#00ff00")", 1);
  Step(60);
  // After one second the particle is at x = 50 and y = -100 / 2 = -50, which is pixel (150, 50).
  // Half its life is over, so red and blue are mixed evenly.
  EXPECT_THAT(PixelAt(150, 50), IsColor("#800080", 4));
  front->sortingOrder = 0;
  EXPECT_THAT(PixelAt(150, 50), IsColor("#00ff00"));
}

}  // namespace
}  // namespace parlour
