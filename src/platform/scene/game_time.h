#pragma once

#include "platform/meta/describe.h"

namespace parlour {

class Clock;

/// The time of the running World, in seconds. Only Real moves within a frame.
class GameTime {
  PARLOUR_STATIC_CLASS(GameTime, "Engine.Time");

  /// Game time, which follows the time scale.
  static float Now() { return static_cast<float>(PreciseNow()); }
  static double PreciseNow();
  /// The game time that this frame covers; inside a fixed step, the length of that step.
  static float Delta();
  static float Unscaled();
  static float UnscaledDelta();
  /// Since the app started, read from the clock at the call. Also on a worker thread, while the World lives.
  static float Real() { return static_cast<float>(PreciseReal()); }
  static double PreciseReal();
  /// 0 before the first frame.
  static int64_t Frame();

  static float Scale();
  /// From 0 to 100; counts from the next frame on.
  static void SetScale(float scale);
  static float FixedDelta();
  static void SetFixedDelta(float seconds);

 private:
  friend class World;

  static void Reset(const Clock* clock);
  static void BeginFrame(std::optional<double> step);
  /// Enters the next fixed step that is due. False, and back in the frame, when there is none.
  static bool NextFixedStep();
};

}  // namespace parlour
