#include "platform/motion/ease.h"

namespace parlour {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kMembersPerFamily = 3;

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
  // Draws back by a tenth of the way.
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Three hops, each half as long as the next, and the rising half of a fourth.
float Bounce(float t) {
  float left = (1 - t) * 2.75f;
  if (left < 1) return 1 - left * left;
  left -= 1;
  float hop = 1;
  for (; left > hop && hop > 0.25f; hop /= 2) left -= hop;
  return left * (hop - left);
}

/// The In member of each family, from which the other two follow.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    &Elastic,
    &Back,
    &Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  if (t == 0 || t == 1 || ease < Ease::InSine || ease > Ease::InOutBounce) return t;
  const int number = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[number / kMembersPerFamily];
  switch (number % kMembersPerFamily) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace parlour
