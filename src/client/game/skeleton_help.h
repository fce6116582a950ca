#pragma once

#include "platform/meta/table.h"
#include "platform/motion/skeleton_graphic.h"

namespace parlour {

/// Plays skeletal animations on track 0 for the scripts, and calls them back.
class SkeletonHelp {
  PARLOUR_STATIC_CLASS(SkeletonHelp, "SkeletonHelp");

  using TableCallback = Callback<void(Ref<Table>)>;

  /// From a fresh pose. The callback comes at every completion.
  static void SetAnim(SkeletonGraphic& graphic, const std::string& name, bool loop, TableCallback callback,
                      Ref<Table> table);
  /// Each call adds one more listener.
  static void SetAnimEvent(SkeletonGraphic& graphic, const std::string& eventName, Action callback);
  /// The animation keeps the new duration, for every graphic that plays it.
  static void SetLimitAnim(SkeletonGraphic& graphic, const std::string& name, bool loop, float time, Action callback);
  /// Plays "animation" once, with the bone "point" at `position`, which is in the canvas's units.
  static void SetResAnim(SkeletonGraphic& graphic, Vector3 position, TableCallback callback, Ref<Table> table);
};

}  // namespace parlour
