#pragma once

#include <deque>
#include <optional>

#include "base/log.h"
#include "base/ordered_map.h"
#include "platform/scene/worker_thread.h"

namespace parlour {

template <class T>
class QueueTaskUtil;

/// The one worker of all the queues of T. In each pass it runs at most one item of each, in the order of registration.
template <class T>
class QueueUtilThread {
 public:
  static constexpr std::chrono::milliseconds THREAD_SLEEPTIME{30};
  static constexpr std::chrono::milliseconds THREAD_SLEEP_MINTIME{1};

  /// Never destroyed, so that a queue may be a static.
  static QueueUtilThread& Instance() {
    static auto& instance = *new QueueUtilThread;
    return instance;
  }

  // These wait for the pass that is running.
  /// Replaces the queue that had the key.
  void AddTask(const std::string& key, QueueTaskUtil<T>& queue) {
    Log::Warning("AddTask key={}", key);
    const std::lock_guard lock(locklist);
    tasklist[key] = &queue;
  }
  void RemoveTask(const std::string& key) {
    const std::lock_guard lock(locklist);
    tasklist.erase(key);
  }

 private:
  friend class QueueTaskUtil<T>;

  QueueUtilThread() = default;

  /// The worker starts with the first item, so that idle queues cost nothing.
  void EnsureRunning() {
    const std::lock_guard lock(_starting);
    if (!t.IsRunning()) t = WorkerThread::Start([this](const std::stop_token& stop) { Run(stop); });
  }

  void Forget(const QueueTaskUtil<T>& queue) {
    const std::lock_guard lock(locklist);
    if (Find(queue.key) == &queue) tasklist.erase(queue.key);
  }

  QueueTaskUtil<T>* Find(const std::string& key) const {
    const auto found = tasklist.find(key);
    return found == tasklist.end() ? nullptr : found->second;
  }

  void Run(const std::stop_token& stop) {
    for (bool ran = false; WorkerThread::Sleep(ran ? THREAD_SLEEP_MINTIME : THREAD_SLEEPTIME, stop);) {
      try {
        ran = RunPass(stop);
      } catch (const std::exception& error) {
        Log::Write(LogType::Error, error.what());
      }
    }
  }

  bool RunPass(const std::stop_token& stop) {
    const std::lock_guard lock(locklist);
    bool ran = false;
    // Over a copy: a task may add and remove queues.
    for (const auto& [key, queue] : OrderedMap(tasklist)) {
      if (Find(key) == queue && !stop.stop_requested()) ran |= queue->RunTask(stop);
    }
    return ran;
  }

  OrderedMap<std::string, QueueTaskUtil<T>*> tasklist;
  std::recursive_mutex locklist;
  WorkerThread t;
  std::mutex _starting;
};

/// A bounded queue whose task is run for each item on the worker of T. The task hands its results to the main thread
/// itself. An item is logged by its ToString, or by that of what it points at, which must therefore hold no secret.
template <class T>
class QueueTaskUtil {
 public:
  /// The token tells when the app quits.
  using QueueTask = std::function<void(T item, const std::stop_token& stop)>;

  /// It accepts nothing until it is given a capacity.
  QueueTaskUtil(std::string key, QueueTask task) : task(std::move(task)), key(std::move(key)) {
    Worker::Instance().AddTask(this->key, *this);
  }
  ~QueueTaskUtil() { Worker::Instance().Forget(*this); }

  void SetMaxQueueNum(int num) { maxqueuenum = num; }
  int Count() const { return _count; }

  /// False when the queue is full. Waits for a task of this queue that is running.
  bool Enqueue(T item) {
    const std::lock_guard lock(lockobj);
    if (_count >= maxqueuenum) return false;
    Worker::Instance().EnsureRunning();
    queue.push_back(std::move(item));
    ++_count;
    return true;
  }

  std::optional<T> Dequeue() {
    const std::lock_guard lock(lockobj);
    if (queue.empty()) return std::nullopt;
    T item = std::move(queue.front());
    queue.pop_front();
    --_count;
    return item;
  }

  /// Runs the oldest item. False when there is none.
  bool RunTask(const std::stop_token& stop = {}) {
    const std::lock_guard lock(lockobj);
    std::optional<T> item = Dequeue();
    if (!item) return false;
    try {
      const std::string text = TextOf(*item);
      Log::Warning("Invoke key={}", text);
      task(std::move(*item), stop);
      Log::Warning("Invoke after key={}", text);
    } catch (const std::exception& error) {
      Log::Write(LogType::Error, error.what());
    }
    return true;
  }

 private:
  using Worker = QueueUtilThread<T>;
  friend Worker;

  static std::string TextOf(const T& item) {
    if constexpr (requires { item->ToString(); }) {
      return item->ToString();
    } else {
      return item.ToString();
    }
  }

  std::deque<T> queue;
  const QueueTask task;
  std::recursive_mutex lockobj;
  const std::string key;
  std::atomic<int> maxqueuenum = -1;
  std::atomic<int> _count = 0;
};

}  // namespace parlour
