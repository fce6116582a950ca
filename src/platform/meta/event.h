#pragma once

#include "platform/meta/engine_object.h"

namespace parlour {

/// One call that a template wires to an event: a method of the target, or the writing of one of its fields. It is
/// given `argument` when there is one, else the event's arguments when it takes them, else nothing.
class WiredCall : public Object {
  PARLOUR_CLASS(WiredCall, Object, "Engine.Events.WiredCall");

  /// Does nothing when the target is gone.
  void Run(std::span<const Value> eventArguments) const;
  /// Throws when the target has nothing of that name.
  void Check() const;

  Ref<EngineObject> target;
  std::string method;
  Value argument;

 private:
  std::span<const Method> Candidates() const;
};

/// An event that templates can wire and scripts can listen to. Wired calls run first, then the listeners in the order
/// added. A listener added during an invocation first hears the next; one removed during it is not called.
class EventBase : public Object {
  PARLOUR_CLASS(EventBase, Object, "Engine.Events.EventBase");

  void AddFunction(Function& listener);
  /// Removes it however often it was added.
  void RemoveFunction(const Function* listener);
  /// The wired calls stay.
  void RemoveAllListeners() { _listeners.clear(); }
  bool IsEmpty() const { return _listeners.empty() && wired.empty(); }

  /// What a listener throws ends the invocation.
  void Raise(std::span<const Value> arguments) { Deliver(arguments, false); }
  /// What a listener throws is logged, and the next one is called.
  void RaiseGuarded(std::span<const Value> arguments) { Deliver(arguments, true); }

  std::vector<Ref<WiredCall>> wired;

 protected:
  EventBase() = default;

 private:
  struct Listener {
    uint64_t serial;
    Ref<Function> function;
  };

  void Deliver(std::span<const Value> arguments, bool guarded);

  std::vector<Listener> _listeners;
  uint64_t _nextSerial = 0;
};

template <class... Args>
class Event : public EventBase {
 public:
  using Listener = Callback<void(Args...)>;

  /// A listener that points at a component must be removed when that is destroyed: keep the Listener to do so.
  void AddListener(const Listener& listener) {
    if (listener) AddFunction(*listener.GetFunction());
  }
  void RemoveListener(const Listener& listener) { RemoveFunction(listener.GetFunction().Get()); }

  void Invoke(Args... arguments) {
    if (!IsEmpty()) Raise(std::array<Value, sizeof...(Args)>{Box(arguments)...});
  }
};

/// Defines an event class with the given argument types.
#define PARLOUR_EVENT(Class, FullName, ...)                             \
  class Class : public Event<__VA_ARGS__> {                             \
    PARLOUR_CLASS(Class, EventBase, FullName) { type.Constructor<>(); } \
  }

PARLOUR_EVENT(PlainEvent, "Engine.Events.Event");
PARLOUR_EVENT(FloatEvent, "Engine.Events.Event_float", float);
PARLOUR_EVENT(BoolEvent, "Engine.Events.Event_bool", bool);
PARLOUR_EVENT(TextEvent, "Engine.Events.Event_string", const std::string&);
PARLOUR_EVENT(IntEvent, "Engine.Events.Event_int", int);
PARLOUR_EVENT(Vector2Event, "Engine.Events.Event_Engine_Vector2", Vector2);
PARLOUR_EVENT(Vector3Event, "Engine.Events.Event_Engine_Vector3", Vector3);

}  // namespace parlour
