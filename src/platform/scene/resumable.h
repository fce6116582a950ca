#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Work that is advanced a step at a time, usually one a frame. A routine that awaits it steps it until it has ended.
class Resumable : public Object {
  PARLOUR_CLASS(Resumable, Object, "Engine.Resumable");

  /// True while there is more to do.
  virtual bool Step() = 0;
};

/// Work that goes on by itself, such as a load or a transfer, and can be polled or awaited.
class AsyncOperation : public Resumable {
  PARLOUR_CLASS(AsyncOperation, Resumable, "Engine.AsyncOperation");

  virtual bool IsDone() = 0;
  /// From 0 to 1.
  virtual float Progress() { return IsDone() ? 1 : 0; }
  bool Step() final { return !IsDone(); }

  /// Calls back once, in the first frame that finds the operation done; at once when it is done already.
  void WhenDone(Callback<void(AsyncOperation&)> callback);
};

}  // namespace parlour
