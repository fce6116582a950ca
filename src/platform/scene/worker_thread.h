#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

namespace parlour {

/// A handle to a thread that is asked to stop, and is joined, when the world quits. The thread does not need its
/// handle: work for one call can be started and forgotten. It must touch neither Lua nor the scene, and must look at
/// its stop token wherever it may take long; SendAndWait takes the token too.
class WorkerThread {
 public:
  using Work = std::function<void(const std::stop_token& stop)>;

  /// No thread.
  WorkerThread() = default;
  /// On any thread. What escapes `work` is logged, unless it has been asked to stop.
  static WorkerThread Start(Work work);

  /// Once it is false after a start, everything that the work wrote can be read.
  bool IsRunning() const;

  /// False when the token is stopped by the time it ends; a stop cuts it short.
  static bool Sleep(std::chrono::milliseconds time, const std::stop_token& stop);
  /// Asks them all to stop, and waits for them in the order of their start. The World calls it right after Quitting.
  static void StopAll();

 private:
  struct State;
  std::shared_ptr<const State> _state;
};

}  // namespace parlour
