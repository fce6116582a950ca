#pragma once

#include "platform/meta/describe.h"

namespace parlour {

class TimerEntry final : public Object {
  PARLOUR_CLASS(TimerEntry, Object, "TimerEntry");

  void Cancel() { exit = true; }
  int CompareTo(const TimerEntry& other) const { return Timeout > other.Timeout ? 1 : -1; }

  /// When it is due, in milliseconds of game time.
  int64_t Timeout = 0;
  int64_t Interval = 0;
  bool isloop = false;
  bool exit = false;
  Action Callback;
  parlour::Callback<void(TimerEntry&)> updateCB;

 private:
  friend class Timer222;
  uint64_t _firedInPass = 0;
};

/// Millisecond timers on game time. What a callback throws is logged, and the pass goes on.
class Timer222 final : public Object {
  PARLOUR_CLASS(Timer222, Object, "Timer222");

  Timer222() { Instance = this; }
  static Ref<Timer222> GetInstance() { return Instance; }
  static int64_t GetTimestamp();

  /// With `isupdate` the entry is called in every pass, and otherwise when it is due. None for an interval of 0 or
  /// less, and for a timed entry without a callback.
  Ref<TimerEntry> Timeout(int64_t interval, Action callback, bool loop, bool isupdate,
                          Callback<void(TimerEntry&)> updatecb);
  /// One pass. Inside a pass it does nothing.
  void OnUpdate();

  /// The one made last.
  static inline Ref<Timer222> Instance;
  /// The earliest first; those due together in the order in which they were armed.
  std::vector<Ref<TimerEntry>> List;
  std::vector<Ref<TimerEntry>> updateList;

 private:
  void Insert(TimerEntry& entry);
  void RunPerFrameEntries();
  void RunDueEntries();

  uint64_t _pass = 0;
  bool _inPass = false;
};

}  // namespace parlour
