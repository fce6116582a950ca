/*
 * Runs the calls wired to an event, then its listeners. A wired call looks its member up by name
 * on each run and picks the overload that fits the arguments best. Listeners carry rising serial
 * numbers and stay sorted by them, which lets Deliver find its place again after a call has
 * changed the list.
 */
#include "platform/meta/event.h"

#include <algorithm>

#include "base/log.h"

namespace parlour {
namespace {

// The lowest fit wins, and between equals the one described first. Null means that no candidate
// takes the arguments.
const Method* BestFit(std::span<const Method> candidates, std::span<const Value> arguments) {
  const Method* best = nullptr;
  int bestFit = 0;
  for (const Method& candidate : candidates) {
    const int fit = candidate.FitOf(arguments);
    if (fit == kNoFit || (best && fit >= bestFit)) continue;
    best = &candidate;
    bestFit = fit;
  }
  return best;
}

}  // namespace

void WiredCall::Describe(TypeBuilder<WiredCall, Object>& type) {
  type.Field("target", &WiredCall::target, kSaved)
      .Field("method", &WiredCall::method, kSaved)
      .Field("argument", &WiredCall::argument, kSaved);
}

// A method comes before a field of the same name; a field offers its setter as the only candidate.
// The target must not be empty, which both callers check first.
std::span<const Method> WiredCall::Candidates() const {
  const TypeInfo& type = target->Type();
  if (const MethodGroup* group = type.FindMethod(method)) return group->overloads;
  if (const Field* field = type.FindField(method); field && field->IsScriptWritable()) return {&field->set, 1};
  throw Error("{} has no method \"{}\"", type.Name(), method);
}

void WiredCall::Check() const {
  if (!target) return;
  const auto candidates = Candidates();
  // Without a fixed argument only the name can be checked, because the event's arguments are known
  // no sooner than in Run.
  if (!argument.IsNone() && !BestFit(candidates, {&argument, 1})) {
    throw Error("{}.{} does not take {}", target->Type().Name(), method, argument.KindName());
  }
}

void WiredCall::Run(std::span<const Value> eventArguments) const {
  if (!target) return;
  auto arguments = argument.IsNone() ? eventArguments : std::span(&argument, 1);
  const Method* best = BestFit(Candidates(), arguments);
  // Lets an event that gives a float drive a method without parameters. `arguments` is emptied
  // along with the search, so that the call below passes nothing either.
  if (!best && argument.IsNone()) best = BestFit(Candidates(), arguments = {});
  if (!best) throw Error("{}.{} does not take what its event gives", target->Type().Name(), method);
  best->Call(static_cast<Object*>(target.Get()), arguments);
}

void EventBase::Describe(TypeBuilder<EventBase, Object>& type) {
  type.Field("wired", &EventBase::wired, kSaved | kShorthand)
      .Method("AddListener", &EventBase::AddFunction)
      .Names("listener")
      .Method("RemoveListener", &EventBase::RemoveFunction)
      .Names("listener")
      .Method("RemoveAllListeners", &EventBase::RemoveAllListeners)
      .Method("Invoke", &EventBase::Raise);
}

void EventBase::AddFunction(Function& listener) {
  // Sweeping only when the list is full keeps adding cheap.
  if (_listeners.size() == _listeners.capacity()) RemoveFunction(nullptr);
  _listeners.push_back({_nextSerial++, &listener});
}

// Entries whose function is gone are dropped as well, so passing null sweeps out just those. The
// order of the rest is kept, as Deliver's search needs.
void EventBase::RemoveFunction(const Function* listener) {
  std::erase_if(_listeners, [&](const Listener& each) { return !each.function || each.function == listener; });
}

void EventBase::Deliver(std::span<const Value> arguments, bool guarded) {
  const NestingGuard nesting;
  const auto run = [&](const auto& call) { guarded ? void(Guarded(call)) : call(); };

  // Read before the wired calls, so that a listener they add waits too. With serials 0, 1 and 2,
  // `end` is 3: if listener 0 removes 1 and adds another, the search for 1 finds 2, and the new
  // serial 3 ends the loop.
  const uint64_t end = _nextSerial;
  for (size_t i = 0; i < wired.size(); ++i) {
    if (wired[i]) run([&] { wired[i]->Run(arguments); });
  }
  for (uint64_t serial = 0;;) {
    const auto next = std::ranges::lower_bound(_listeners, serial, {}, &Listener::serial);
    if (next == _listeners.end() || next->serial >= end) return;
    serial = next->serial + 1;
    if (Function* function = next->function.Get()) run([&] { function->Apply(arguments); });
  }
}

}  // namespace parlour
