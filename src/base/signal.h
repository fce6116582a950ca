#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace parlour {

/// Keeps one handler connected to a Signal for as long as it lives. Either may outlive the other.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::shared_ptr<std::atomic<bool>> connected) : _connected(std::move(connected)) {}
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection other) noexcept {
    _connected.swap(other._connected);
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (_connected) *_connected = false;
    _connected.reset();
  }

 private:
  std::shared_ptr<std::atomic<bool>> _connected;
};

/// A notification among C++ objects, usable from any thread. Handlers run in the order of connection; one connected
/// during an emission first hears the next, and one disconnected during it is not called.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Connection Connect(Handler handler) {
    auto slot = std::make_shared<Slot>(std::move(handler));
    auto slots = std::make_shared<Slots>();
    std::lock_guard lock(_mutex);
    for (const auto& other : *_slots) {
      if (other->connected) slots->push_back(other);
    }
    slots->push_back(slot);
    _slots = std::move(slots);
    return Connection({slot, &slot->connected});
  }

  void Emit(Args... args) const {
    ForEach([&](const Handler& handler) { handler(args...); });
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    std::unique_lock lock(_mutex);
    const auto slots = _slots;
    lock.unlock();
    for (const auto& slot : *slots) {
      if (slot->connected) visit(slot->handler);
    }
  }

 private:
  struct Slot {
    explicit Slot(Handler handler) : handler(std::move(handler)) {}
    Handler handler;
    std::atomic<bool> connected = true;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  mutable std::mutex _mutex;
  std::shared_ptr<const Slots> _slots = std::make_shared<Slots>();
};

}  // namespace parlour
