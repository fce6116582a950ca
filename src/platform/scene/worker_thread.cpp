#include "platform/scene/worker_thread.h"

#include <condition_variable>
#include <list>
#include <thread>
#include <utility>

#include "base/log.h"

namespace parlour {

struct WorkerThread::State {
  std::atomic<bool> running = true;
};

namespace {

struct Started {
  WorkerThread handle;
  std::jthread thread;
};

std::mutex mutex;
std::list<Started> started;

std::list<Started> TakeStarted() {
  const std::lock_guard lock(mutex);
  return std::exchange(started, {});
}

}  // namespace

WorkerThread WorkerThread::Start(Work work) {
  const auto state = std::make_shared<State>();
  WorkerThread handle;
  handle._state = state;
  std::jthread thread([state, work = std::move(work)](const std::stop_token& stop) mutable {
    try {
      std::exchange(work, nullptr)(stop);
    } catch (const std::exception& error) {
      if (!stop.stop_requested()) Log::Exception(error);
    }
    state->running = false;
  });

  const std::lock_guard lock(mutex);
  started.remove_if([](const Started& other) { return !other.handle.IsRunning(); });
  started.push_back({handle, std::move(thread)});
  return handle;
}

bool WorkerThread::IsRunning() const { return _state && _state->running; }

bool WorkerThread::Sleep(std::chrono::milliseconds time, const std::stop_token& stop) {
  std::mutex own;
  std::unique_lock lock(own);
  std::condition_variable_any().wait_for(lock, stop, time, [&] { return stop.stop_requested(); });
  // The token is asked again rather than trusting the wait's result: the libstdc++ of GCC 12 answers false,
  // as if the time had run out, for a stop that lands between its first look at the token and its wait.
  return !stop.stop_requested();
}

void WorkerThread::StopAll() {
  // A worker may start another before it ends.
  for (std::list<Started> workers; !(workers = TakeStarted()).empty();) {
    for (Started& worker : workers) worker.thread.request_stop();
    for (Started& worker : workers) worker.thread.join();
  }
}

}  // namespace parlour
