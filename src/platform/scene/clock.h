#pragma once

#include <atomic>
#include <chrono>

namespace parlour {

/// The source of real time. Its maker owns it, and it outlives the World that reads it. Read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Since the app started. Never goes back.
  virtual double Seconds() const = 0;
};

class SteadyClock final : public Clock {
 public:
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }

 private:
  const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Moves only when told to.
class ManualClock final : public Clock {
 public:
  double Seconds() const override { return _seconds; }
  void Advance(double seconds) { _seconds += seconds; }

 private:
  std::atomic<double> _seconds = 0;
};

}  // namespace parlour
