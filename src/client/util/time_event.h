#pragma once

#include "platform/meta/engine_object.h"

namespace parlour {

enum class TimeEventType { Time, IngoreTimeScale, RealServerTime };
PARLOUR_ENUM(TimeEventType, "TimeEventType", {"Time", Time}, {"IngoreTimeScale", IngoreTimeScale},
             {"RealServerTime", RealServerTime});

/// A countdown of SmartTimer, in seconds of its clock. It is pooled: once it has finished or been killed, the same
/// object comes back as another event.
class TimeEvent final : public Object {
  PARLOUR_CLASS(TimeEvent, Object, "TimeEvent");

  using Listener = Callback<void(TimeEvent&)>;

  void Begin(int newId, TimeEventType clock, float delay, Ref<EngineObject> tag);
  /// True when it has finished, and has been cleared. What a callback throws is logged and finishes it.
  bool Step();
  bool HasSameCallbacks(const TimeEvent& other) const;

  TimeEvent& SetIntervalTime(float interval, Listener onUpdate);
  TimeEvent& ResetInterval(float interval);
  /// Only stores the flag.
  TimeEvent& SetPause(bool pause);
  TimeEvent& OnUpdate(Listener onUpdate);
  TimeEvent& OnComplete(Listener onComplete) { return Listen(mOnCompleteCallback, std::move(onComplete)); }
  TimeEvent& OnKill(Listener onKill) { return Listen(mOnKillCallback, std::move(onKill)); }
  /// Kills the other events that have the same callbacks.
  TimeEvent& Single();
  TimeEvent& Delay() { return *this; }
  TimeEvent& RunNow();
  void Kill();

  float elapsedTime = 0;
  float surplusTime = 0;
  float elapsedcurrentTime = 0;
  Ref<EngineObject> msgObj;
  int id = 0;

 private:
  float Now() const;
  TimeEvent& Listen(Listener& slot, Listener listener);
  void TriggerAt(float time) { mNextTriggerTime = std::min(time, mEndTime); }
  bool Advance();
  void Clear();

  bool mPause = false;
  float mStartTime = 0;
  float mEndTime = 0;
  float mCallTime = 0;
  const bool mUseEndTime = true;
  float mNextTriggerTime = 0;
  float mUpdateIntervalTime = 1;
  bool mHasEventCallback = false;
  TimeEventType mTimeEventType = TimeEventType::Time;
  float mLastUpdateCallbackTime = 0;
  Listener mOnCompleteCallback;
  Listener mOnUpdateCallback;
  Listener mOnKillCallback;
};

}  // namespace parlour
