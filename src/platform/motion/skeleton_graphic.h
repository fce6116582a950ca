#pragma once

#include <map>

#include "platform/gui/graphic.h"
#include "platform/meta/event.h"
#include "platform/motion/skeleton_data.h"

namespace parlour {

/// A bone of one graphic. What no playing animation drives stays as it is set.
class Bone final : public Object, public Placement {
  PARLOUR_CLASS(Bone, Object, "Skeleton.Bone");

  explicit Bone(const Placement& placement) : Placement(placement) {}
};

/// One playing of an animation on a track.
class TrackEntry final : public Object {
  PARLOUR_CLASS(TrackEntry, Object, "Skeleton.TrackEntry");

  TrackEntry(SkeletonAnimation& animation, bool loops) : animation(&animation), loops(loops) {}

  const Ref<SkeletonAnimation> animation;
  const bool loops;
  /// At the end of every round, and at most once a frame.
  const Ref<PlainEvent> onComplete = New<PlainEvent>();

 private:
  friend class SkeletonGraphic;

  float _time = 0;
  size_t _nextEvent = 0;
  bool _ended = false;
};

/// Draws a skeleton around its pivot and plays animations on it. A higher track overrides a lower one.
class SkeletonGraphic final : public MaskableGraphic {
  PARLOUR_CLASS(SkeletonGraphic, MaskableGraphic, "Skeleton.SkeletonGraphic");

  /// Units of the canvas in a unit of the skeleton.
  static constexpr float kUnit = Sprite::kDefaultPixelsPerUnit;

  /// Takes up `skeletonData` in its resting pose, with only the starting animation playing. Without `overwrite` it does
  /// nothing when that has been done. The listeners of onEvent stay. Throws when there is no data.
  void Initialize(bool overwrite);
  /// What the track played before reports nothing more.
  Ref<TrackEntry> SetAnimation(int track, const std::string& name, bool loops);
  void ClearTrack(int track);
  /// Throws for an unknown name.
  Ref<Bone> GetBone(const std::string& name);

  Texture* MainTexture() const override { return _data ? _data->GetTexture() : nullptr; }

  Ref<SkeletonData> skeletonData;
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  /// With the name of each event that an animation passes.
  const Ref<TextEvent> onEvent = New<TextEvent>();

 private:
  struct SlotPose {
    float alpha = 1;
    float picture = 0;
  };

  void Wake() override;
  void Update() override;
  void FillMesh(MeshBuilder& mesh) override;

  bool IsPlaying(int track, const TrackEntry& entry) const;
  void Advance(int track, TrackEntry& entry, float seconds);
  void RaiseEvents(int track, TrackEntry& entry, float until);
  void Pose();
  void Drive(const SkeletonTimeline& timeline, std::optional<float> value);

  Ref<SkeletonData> _data;
  std::vector<Ref<Bone>> _bones;
  std::vector<SlotPose> _slots;
  std::map<int, Ref<TrackEntry>> _tracks;
  /// The bones as last drawn.
  std::vector<Placement> _drawnPlacements;
};

}  // namespace parlour
