/*
 * Hands out pooled TimeEvents and steps them once a frame. Subscribe takes an event from the pool
 * and starts it, the caller attaches listeners to the reference it gets, and Update recycles the
 * event once Step reports it finished. The reference must not be used after that, since the pool
 * gives the same object to a later caller.
 */
#include "client/util/smart_timer.h"

#include "client/util/time_util.h"

namespace parlour {

void SmartTimer::Describe(TypeBuilder<SmartTimer, ScriptComponent>& type) {
  type.StaticField("instance", &instance)
      .Field("serverTimeDiff", &Self::serverTimeDiff, kScript)
      .Method("Subscribe", &Self::Subscribe)
      .Names("callTimeFromNow, useTimestamp, timeEventType, msgObj")
      .Method("SingleSet", &Self::SingleSet)
      .Names("event")
      .Method("Kill", &Self::Kill)
      .Names("id");
}

TimeEvent& SmartTimer::Subscribe(double callTimeFromNow, bool useTimestamp, TimeEventType timeEventType,
                                 Ref<EngineObject> msgObj) {
  const float shift = timeEventType == TimeEventType::RealServerTime ? static_cast<float>(serverTimeDiff) : 0;
  double delay = std::fmax(callTimeFromNow, 0);
  // Subtracted as double, because a float cannot hold a present-day Unix time to the second. For
  // time 1010 at 1000 the delay is 10; a serverTimeDiff of 5 makes it 15 for RealServerTime.
  if (useTimestamp) delay -= static_cast<double>(TimeUtility::nowToTimestamp());
  TimeEvent& event = mTimeMonitors.Spawn();
  event.Begin(++mEventId, timeEventType, static_cast<float>(shift + delay), std::move(msgObj));
  return event;
}

TimeEvent& SmartTimer::SingleSet(TimeEvent& event) {
  // Walks a copy, since Kill runs a listener that may subscribe and so change the list.
  for (const Ref<TimeEvent>& other : std::vector(mTimeMonitors.usingObjects())) {
    if (other != &event && other->HasSameCallbacks(event)) other->Kill();
  }
  return event;
}

void SmartTimer::Kill(int id) {
  const auto& events = mTimeMonitors.usingObjects();
  const auto found = std::ranges::find_if(events, [id](const Ref<TimeEvent>& event) { return event->id == id; });
  if (found != events.end()) (*found)->Kill();
}

void SmartTimer::Update() {
  const auto& events = mTimeMonitors.usingObjects();
  // Recycle erases the entry and the next event slides into its place, so the index moves on only
  // when the event stays. Indexing also survives a listener that subscribes and makes the vector
  // grow.
  for (size_t i = 0; i < events.size();) {
    TimeEvent& event = *events[i];
    if (event.Step()) {
      mTimeMonitors.Recycle(event);
    } else {
      ++i;
    }
  }
}

}  // namespace parlour
