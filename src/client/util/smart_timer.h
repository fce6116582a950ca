#pragma once

#include "client/util/object_pool.h"
#include "client/util/time_event.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// Steps its TimeEvents once a frame.
class SmartTimer final : public ScriptComponent {
  PARLOUR_CLASS(SmartTimer, ScriptComponent, "SmartTimer");

  /// With `useTimestamp`, `callTimeFromNow` is a Unix time. An event that has no callback by its first step ends there.
  TimeEvent& Subscribe(double callTimeFromNow, bool useTimestamp, TimeEventType timeEventType,
                       Ref<EngineObject> msgObj);
  TimeEvent& SingleSet(TimeEvent& event);
  void Kill(int id);

  /// The one that woke last.
  static inline Ref<SmartTimer> instance;
  /// The local Unix time minus the server's, in seconds.
  int64_t serverTimeDiff = 0;

 private:
  void Wake() override { instance = this; }
  void Update() override;

  Utility::ObjectPool<TimeEvent> mTimeMonitors;
  int mEventId = 0;
};

}  // namespace parlour
