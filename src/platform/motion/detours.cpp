/*
 * Each builder clamps its counts and factors once and returns a function that turns the share of
 * the way into an offset, clamping that share on each call.
 */
#include "platform/motion/detours.h"

#include <random>

namespace parlour {
namespace {

constexpr int kMaxDarts = 10000;

}  // namespace

ValueTween::Detour JumpDetour(float height, int jumps) {
  return [height, jumps = std::max(jumps, 1)](float share) {
    // With 2 jumps a share of 0.25 gives t = 0.5 and the full height; a share of 1 wraps to t = 0,
    // back on the line.
    const float t = glm::fract(Clamp01(share) * jumps);
    return Vector4(0, height * 4 * t * (1 - t), 0, 0);
  };
}

ValueTween::Detour PunchDetour(Vector2 punch, int swings, float elasticity) {
  return [punch, swings = std::max(swings, 2), elasticity = Clamp01(elasticity)](float share) {
    const float phase = Clamp01(share) * swings;
    // Each half wave is weaker than the one before: 4 swings reach 1, 3/4, 1/2 and 1/4.
    const float swing = std::sin(phase * std::numbers::pi_v<float>) * (1 - std::floor(phase) / swings);
    return Vector4(punch, 0, 0) * (swing < 0 ? swing * elasticity : swing);
  };
}

ValueTween::Detour ShakeDetour(Vector2 strength, int darts, float randomness, bool fadeOut) {
  static std::minstd_rand random(std::random_device{}());
  std::uniform_real_distribution<float> spread(-1, 1);
  darts = std::clamp(darts, 2, kMaxDarts);
  randomness = Clamp01(randomness / 180) * 180;

  // The first and the last stop stay at zero, so the shake leaves from the line and returns to it.
  std::vector<Vector2> stops(darts + 1, Vector2(0));
  float angle = spread(random) * 180;
  for (int i = 1; i != darts; ++i) {
    const float reach = fadeOut ? 1 - static_cast<float>(i - 1) / darts : 1;
    stops[i] = Vector2(std::cos(angle * kRadiansPerDegree), std::sin(angle * kRadiansPerDegree)) * strength * reach;
    angle += 180 + spread(random) * randomness;
  }
  return [stops = std::move(stops), darts](float share) {
    const float place = Clamp01(share) * darts;
    // At share 1 the last dart is kept, as stops[dart + 1] must exist.
    const int dart = std::min(Truncate(place), darts - 1);
    return Vector4(Lerp(stops[dart], stops[dart + 1], Eased(Ease::OutQuad, place - dart)), 0, 0);
  };
}

}  // namespace parlour
