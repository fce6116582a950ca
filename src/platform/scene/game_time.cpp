#include "platform/scene/game_time.h"

#include <algorithm>

#include "platform/scene/clock.h"

namespace parlour {
namespace {

/// After a stall, game time moves on by no more than this.
constexpr double kLongestFrame = 1.0 / 3;

struct State {
  const Clock* clock = nullptr;
  int64_t frame = 0;
  double frameStart = 0;
  double now = 0;
  double delta = 0;
  double unscaled = 0;
  double unscaledDelta = 0;
  double fixedNow = 0;
  float scale = 1;
  float fixedDelta = 0.02f;
  bool inFixedStep = false;
} state;

}  // namespace

void GameTime::Describe(TypeBuilder<GameTime>& type) {
  type.StaticProperty("time", &Now)
      .StaticProperty("deltaTime", &Delta)
      .StaticProperty("unscaledTime", &Unscaled)
      .StaticProperty("unscaledDeltaTime", &UnscaledDelta)
      .StaticProperty("realTime", &PreciseReal)
      .StaticProperty("frameCount", &Frame)
      .StaticProperty("timeScale", &Scale, &SetScale)
      .StaticProperty("fixedDeltaTime", &FixedDelta, &SetFixedDelta);
}

double GameTime::PreciseNow() { return state.inFixedStep ? state.fixedNow : state.now; }
float GameTime::Delta() { return state.inFixedStep ? state.fixedDelta : static_cast<float>(state.delta); }
float GameTime::Unscaled() { return static_cast<float>(state.unscaled); }
float GameTime::UnscaledDelta() { return static_cast<float>(state.unscaledDelta); }
double GameTime::PreciseReal() { return state.clock ? state.clock->Seconds() : 0; }
int64_t GameTime::Frame() { return state.frame; }
float GameTime::Scale() { return state.scale; }
float GameTime::FixedDelta() { return state.fixedDelta; }

void GameTime::SetScale(float scale) {
  if (!(scale >= 0 && scale <= 100)) throw Error("the time scale must be from 0 to 100");
  state.scale = scale;
}

void GameTime::SetFixedDelta(float seconds) {
  if (!(seconds >= 0.001f && seconds <= 10)) throw Error("the fixed step must be from 0.001 to 10 seconds");
  state.fixedDelta = seconds;
}

void GameTime::Reset(const Clock* clock) { state = {.clock = clock, .frameStart = clock ? clock->Seconds() : 0}; }

void GameTime::BeginFrame(std::optional<double> step) {
  const double real = PreciseReal();
  const double elapsed = real - std::exchange(state.frameStart, real);
  ++state.frame;
  state.unscaledDelta = step.value_or(elapsed);
  state.unscaled += state.unscaledDelta;
  state.delta = step.value_or(std::min(elapsed, kLongestFrame)) * state.scale;
  state.now += state.delta;
}

bool GameTime::NextFixedStep() {
  state.inFixedStep = state.fixedNow + state.fixedDelta <= state.now;
  if (state.inFixedStep) state.fixedNow += state.fixedDelta;
  return state.inFixedStep;
}

}  // namespace parlour
