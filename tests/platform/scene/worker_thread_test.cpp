#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/scene/worker_thread.h"

namespace parlour {
namespace {

TEST(WorkerThreadTest, ASleepEndsOnItsTimeOrOnAStopAndSaysWhich) {
  EXPECT_TRUE(WorkerThread::Sleep(std::chrono::milliseconds(0), {}));

  std::stop_source stopped;
  stopped.request_stop();
  EXPECT_FALSE(WorkerThread::Sleep(std::chrono::hours(1), stopped.get_token()));

  // A stop that lands while the sleep is getting ready to wait is the one that a quit right after a task's start meets.
  // Many rounds, so that some of them hit that moment.
  int sleptOut = 0;
  for (int round = 0; round < 1000; ++round) {
    std::atomic<bool> began = false, slept = false;
    std::jthread sleeper([&](const std::stop_token& stop) {
      began = true;
      slept = WorkerThread::Sleep(std::chrono::hours(1), stop);
    });
    while (!began) std::this_thread::yield();
    sleeper.request_stop();
    sleeper.join();
    sleptOut += slept;
  }
  EXPECT_EQ(sleptOut, 0);
}

}  // namespace
}  // namespace parlour
