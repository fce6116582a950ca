/*
 * Gathers the clip, tween, animator and skeleton types of this directory, enums included, into the
 * one list that MotionTypes returns, so a type missing from it is not passed on to the caller.
 */
#include "platform/motion/motion_types.h"

#include "platform/motion/animator.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/skeleton_graphic.h"
#include "platform/motion/tweens.h"

namespace parlour {

TypeList MotionTypes() {
  return kTypeList<CurveKey, AnimationCurve, ClipWrap, ClipTrack, AnimationClip, ClipPlayMode, ClipQueueMode,
                   ClipBlendMode, ClipState, ClipPlayer, Ease, LoopKind, ScrambleMode, Tween, Sequence, Tweens,
                   AnimatorGraph, Animator, SkeletonData, SkeletonAnimation, Bone, TrackEntry, SkeletonGraphic>;
}

}  // namespace parlour
