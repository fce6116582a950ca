/*
 * Runs one timer. Begin sets the clock, start and end, the chained setters attach listeners, and
 * SmartTimer calls Step each frame until it returns true. Advance does nothing before
 * mNextTriggerTime; after that it refreshes the public times, calls the update listener and, at
 * the end, the complete listener. Clear then empties the event so that Begin can start it again
 * for another caller.
 */
#include "client/util/time_event.h"

#include "base/log.h"
#include "client/util/smart_timer.h"

namespace parlour {

void TimeEvent::Describe(TypeBuilder<TimeEvent, Object>& type) {
  type.Field("elapsedTime", &Self::elapsedTime, kScript)
      .Field("surplusTime", &Self::surplusTime, kScript)
      .Field("elapsedcurrentTime", &Self::elapsedcurrentTime, kScript)
      .Field("msgObj", &Self::msgObj, kScript)
      .Field("id", &Self::id, kScript)
      .Property("surplusTimeRound", [](const Self& self) { return RoundToInt(self.surplusTime); })
      .Property("elapsedTimeRound", [](const Self& self) { return RoundToInt(self.elapsedTime); })
      .Property("elapsedcurrentTimeRound", [](const Self& self) { return RoundToInt(self.elapsedcurrentTime); })
      .Method("SetIntervalTime", &Self::SetIntervalTime)
      .Names("interval, onUpdate(event)")
      .Method("ResetInterval", &Self::ResetInterval)
      .Names("interval")
      .Method("SetPause", &Self::SetPause)
      .Names("pause")
      .Method("OnUpdate", &Self::OnUpdate)
      .Names("onUpdate(event)")
      .Method("OnUpdate",
              [](Self&, const std::string&) { throw Error("the form that takes a text is not implemented"); })
      .Names("functionName")
      .Method("OnComplete", &Self::OnComplete)
      .Names("onComplete(event)")
      .Method("OnKill", &Self::OnKill)
      .Names("onKill(event)")
      .Method("Single", &Self::Single)
      .Method("Delay", &Self::Delay)
      .Method("RunNow", &Self::RunNow)
      .Method("Kill", &Self::Kill);
}

void TimeEvent::Begin(int newId, TimeEventType clock, float delay, Ref<EngineObject> tag) {
  mTimeEventType = clock;
  // Now reads mTimeEventType, so the clock must be set first.
  mStartTime = Now();
  // Until something moves it, the next trigger is the end itself, and the event sleeps until then.
  mEndTime = mNextTriggerTime = mStartTime + delay;
  mCallTime = delay;
  mUpdateIntervalTime = 1;
  id = newId;
  msgObj = std::move(tag);
}

// The server kind reads the real clock too; SmartTimer::Subscribe has already put the server's
// offset into the delay.
float TimeEvent::Now() const { return mTimeEventType == TimeEventType::Time ? GameTime::Now() : GameTime::Real(); }

bool TimeEvent::Step() {
  // Stays true when there is no listener, or when Advance throws before the assignment.
  bool finished = true;
  if (mHasEventCallback) Guarded([&] { finished = Advance(); });
  if (finished) Clear();
  return finished;
}

bool TimeEvent::Advance() {
  const float now = Now();
  if (mNextTriggerTime > now) return false;
  // With a start at 100, a delay of 10 and a now of 103, these become 3, 7 and 13.
  elapsedTime = now - mStartTime;
  surplusTime = mEndTime - now;
  elapsedcurrentTime = now + mCallTime - mStartTime;

  const auto isAtEnd = [this] { return mUseEndTime && mNextTriggerTime >= mEndTime; };
  // The tolerance absorbs float rounding: with an interval of 1, a gap of 0.9995 counts as a full
  // one.
  const bool intervalHasPassed = elapsedTime - mLastUpdateCallbackTime > mUpdateIntervalTime - 0.001f;
  // Clear leaves mLastUpdateCallbackTime at 0, so the test against 0.1 lets the first update
  // through without a full interval behind it.
  if (mOnUpdateCallback && (isAtEnd() || mLastUpdateCallbackTime < 0.1f || intervalHasPassed)) {
    mOnUpdateCallback(*this);
    mLastUpdateCallbackTime = elapsedTime;
  }
  // Tested afresh, because the update listener may have moved the trigger, for example through
  // ResetInterval.
  if (isAtEnd()) {
    mOnCompleteCallback(*this);
    return true;
  }
  // Counts from this step and not from the time it was due, so a late frame causes no burst of
  // updates. With an interval of 1, a step due at 101 that runs at 101.3 asks for 102.3.
  TriggerAt(mStartTime + elapsedTime + mUpdateIntervalTime);
  return false;
}

// Calls no listener. With mHasEventCallback false, the next Step reports the event finished, which
// is how a killed one gets back to the pool.
void TimeEvent::Clear() {
  id = 0;
  mStartTime = mEndTime = mUpdateIntervalTime = mLastUpdateCallbackTime = 0;
  mPause = mHasEventCallback = false;
  msgObj = nullptr;
  mOnCompleteCallback = mOnUpdateCallback = mOnKillCallback = nullptr;
}

bool TimeEvent::HasSameCallbacks(const TimeEvent& other) const {
  return mOnCompleteCallback == other.mOnCompleteCallback || mOnUpdateCallback == other.mOnUpdateCallback;
}

TimeEvent& TimeEvent::Listen(Listener& slot, Listener listener) {
  slot = std::move(listener);
  // Without this mark the next Step would end the event.
  mHasEventCallback = true;
  return *this;
}

TimeEvent& TimeEvent::SetIntervalTime(float interval, Listener onUpdate) {
  mUpdateIntervalTime = interval;
  // Counts from the start of the event, while ResetInterval counts from the last trigger that
  // Advance handled.
  TriggerAt(mStartTime + interval);
  return Listen(mOnUpdateCallback, std::move(onUpdate));
}

TimeEvent& TimeEvent::ResetInterval(float interval) {
  mUpdateIntervalTime = interval;
  TriggerAt(mStartTime + elapsedTime + interval);
  return *this;
}

TimeEvent& TimeEvent::SetPause(bool pause) {
  mPause = pause;
  return *this;
}

TimeEvent& TimeEvent::OnUpdate(Listener onUpdate) {
  // Makes the event due at the next Step instead of after an interval.
  mNextTriggerTime = Now();
  return Listen(mOnUpdateCallback, std::move(onUpdate));
}

TimeEvent& TimeEvent::Single() {
  // SingleSet compares listeners, so they must be attached before this call.
  if (!mHasEventCallback) Log::Error("请在设置完回调函数再使用Single功能");
  return SmartTimer::instance->SingleSet(*this);
}

TimeEvent& TimeEvent::RunNow() {
  // Moves the trigger back to the start so that Step finds it due now. If the event finishes here,
  // the next SmartTimer::Update recycles it.
  TriggerAt(mStartTime);
  Step();
  return *this;
}

void TimeEvent::Kill() {
  // The listener leaves its slot before it is called, so it cannot be run a second time from
  // within itself. Clear comes after, so the listener still sees the id and msgObj.
  std::exchange(mOnKillCallback, nullptr)(*this);
  Clear();
}

}  // namespace parlour
