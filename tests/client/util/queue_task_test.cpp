/*
 * Feeds queues whose tasks run on a worker thread while the test steps the world. The worker
 * writes plain variables such as ran and cutShort, so they are read only after world.Quit().
 */
#include "client/util/queue_task_util.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;

struct Job {
  std::string ToString() const { return name; }
  std::string name;
};
using Queue = QueueTaskUtil<Job>;
using QueueTaskTest = WorldTest;

TEST_F(QueueTaskTest, QueuesAreBoundedTakeTurnsAndOutliveAFailedTask) {
  std::atomic<bool> holding = false, released = false;
  // Holds the worker until all the jobs are queued, so that their order does not depend on timing.
  Queue gate("gate", [&](Job, auto&) {
    holding = true;
    released.wait(false);
  });
  std::vector<std::string> ran;
  std::atomic<int> count = 0;
  const auto note = [&](Job job, auto&) {
    ran.push_back(job.name);
    // Counted before the throw, so that the failed task counts towards the three.
    ++count;
    if (job.name == "a1") throw Error("a1 failed");
  };
  // The second queue with the key "a" takes the first one's place, and "lost" stays queued in the
  // first.
  Queue replaced("a", note), a("a", note), b("b", note);
  // A queue takes nothing until its limit is set.
  EXPECT_FALSE(a.Enqueue({"early"}));
  for (Queue* queue : {&gate, &replaced, &a, &b}) queue->SetMaxQueueNum(2);

  gate.Enqueue({"hold"});
  StepUntil([&] { return holding.load(); });
  EXPECT_TRUE(replaced.Enqueue({"lost"}) && b.Enqueue({"b1"}) && a.Enqueue({"a1"}) && a.Enqueue({"a2"}));
  EXPECT_FALSE(a.Enqueue({"a3"}));
  released = true;
  released.notify_all();
  StepUntil([&] { return count == 3; });
  world.Quit();

  // Though b1 was queued first, a goes first, then the queues alternate.
  EXPECT_THAT(ran, ElementsAre("a1", "b1", "a2"));
  EXPECT_EQ(replaced.Count(), 1);
  EXPECT_THAT(log.TakeProblems(), ElementsAre("a1 failed"));
  const auto messages = log.TakeMessages();
  EXPECT_THAT(messages, testing::IsSupersetOf({"AddTask key=b", "Invoke key=a1", "Invoke after key=b1"}));
  EXPECT_THAT(messages, testing::Not(testing::Contains("Invoke after key=a1")));
}

TEST_F(QueueTaskTest, QuittingEndsATaskInTheMiddleOfItsWork) {
  std::atomic<bool> began = false;
  bool cutShort = false;
  Queue queue("slow", [&](Job, const std::stop_token& stop) {
    began = true;
    // Sleep returns false when the stop request ends it early.
    cutShort = !WorkerThread::Sleep(std::chrono::hours(1), stop);
  });
  queue.SetMaxQueueNum(1);
  queue.Enqueue({"job"});
  StepUntil([&] { return began.load(); });
  world.Quit();
  EXPECT_TRUE(cutShort);
}

}  // namespace
}  // namespace parlour
