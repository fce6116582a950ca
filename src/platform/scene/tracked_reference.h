#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Stands for a part of another object, which may let go of it while scripts still hold it. From then on it says so,
/// and its fields show how the part last stood.
class TrackedReference : public Object {
  PARLOUR_CLASS(TrackedReference, Object, "Engine.TrackedReference");

  bool IsTracked() const { return _isTracked; }

 protected:
  TrackedReference() = default;

  /// For its holder, once it has let go.
  void Untrack() { _isTracked = false; }

 private:
  bool _isTracked = true;
};

}  // namespace parlour
