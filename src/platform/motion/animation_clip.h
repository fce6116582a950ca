#pragma once

#include "platform/assets/asset.h"
#include "platform/motion/animation_curve.h"

namespace parlour {

class SceneObject;

/// What comes after a clip's end: it stops, starts over, runs back, or goes on showing its end.
enum class ClipWrap { Once, Loop, PingPong, Hold };
PARLOUR_ENUM(ClipWrap, "Engine.ClipWrap", {"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}, {"Hold", Hold});

/// The time from 0 to `length` that a clip shows after it has run for `time`, which may be any number.
float WrapClipTime(float time, float length, ClipWrap wrap);

/// One curve of a clip, and the number that it drives.
class ClipTrack final : public Object {
  PARLOUR_CLASS(ClipTrack, Object, "Engine.ClipTrack");

  /// Looks the class and the field up. Throws when they name nothing that a curve can drive.
  void Bind();
  /// Replaces the number by what `change` makes of it. Does nothing when the node or its component is missing.
  void Drive(SceneObject& root, const std::function<float(float)>& change) const;

  /// From the root, which is "".
  std::string path;
  std::string component = "Engine.Transform";
  /// A number, a flag, a part such as "color.a", or "material." and a float property of a renderer's own material.
  std::string field;
  Ref<AnimationCurve> keys;

 private:
  void DriveField(Object& target, const std::function<float(float)>& change) const;

  const TypeInfo* _class = nullptr;
  /// Null for the property of a material.
  const Field* _field = nullptr;
  size_t _part = 0;
  std::string _property;
};

/// Curves that drive fields of an object and its descendants; docs/content.md has the format. It holds no state of
/// playing, so any number of players share it.
class AnimationClip final : public Asset {
  PARLOUR_CLASS(AnimationClip, Asset, "Engine.AnimationClip");

  /// The time of its last key.
  float Length() const;
  /// Takes the place of a curve for the same number. Throws as ClipTrack::Bind does.
  void SetCurve(std::string path, const TypeInfo& component, std::string field, AnimationCurve& curve);

  /// Takes each driven number that share of the way from what it is to what it is at `time`. So two clips are mixed by
  /// sampling one in full and then the other with its weight. Setting a field may run scripts.
  void Sample(SceneObject& root, float time, float weight = 1) const;
  /// Adds to each driven number its change from time 0 to `time`, times the weight.
  void Add(SceneObject& root, float time, float weight) const;

  ClipWrap wrapMode = ClipWrap::Once;

 private:
  void OnLoaded() override;

  std::vector<Ref<ClipTrack>> _tracks;
};

}  // namespace parlour
