#pragma once

#include "platform/motion/animation_curve.h"
#include "platform/render/sprite.h"

// A skeleton as it is authored; docs/content.md has the format.

namespace parlour {

/// Where a bone lies in its parent, or a picture on its bone.
struct Placement {
  Matrix4 Matrix() const;
  bool operator==(const Placement&) const = default;

  Vector2 position{0};
  float rotation = 0;
  Vector2 scale{1};
};

class BoneData final : public Object {
  PARLOUR_CLASS(BoneData, Object, "Skeleton.BoneData");

  std::string name;
  /// Empty for a root.
  std::string parent;
  Placement placement;
  std::optional<size_t> parentIndex;
};

/// A place on a bone that shows one of its pictures.
class SlotData final : public Object {
  PARLOUR_CLASS(SlotData, Object, "Skeleton.SlotData");

  std::string name;
  std::string bone;
  std::vector<Ref<Sprite>> pictures;
  Placement placement;
  Color color = Color::White();
  size_t boneIndex = 0;
};

/// Drives one number of a bone or of a slot.
class SkeletonTimeline final : public Object {
  PARLOUR_CLASS(SkeletonTimeline, Object, "Skeleton.Timeline");

  enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, Picture };

  bool DrivesSlot() const { return channel == Channel::Alpha || channel == Channel::Picture; }

  std::string target;
  Channel channel = Channel::X;
  Ref<AnimationCurve> curve;
  size_t targetIndex = 0;
};

PARLOUR_ENUM(SkeletonTimeline::Channel, "Skeleton.Timeline.Channel", {"X", X}, {"Y", Y}, {"Rotation", Rotation},
             {"ScaleX", ScaleX}, {"ScaleY", ScaleY}, {"Alpha", Alpha}, {"Picture", Picture});

class SkeletonEventKey final : public Object {
  PARLOUR_CLASS(SkeletonEventKey, Object, "Skeleton.EventKey");

  float time = 0;
  std::string name;
};

class SkeletonAnimation final : public Object {
  PARLOUR_CLASS(SkeletonAnimation, Object, "Skeleton.Animation");

  /// By default the time of the last key.
  float Duration() const;
  /// Cuts the animation short or holds its last pose longer, for all who play it. Throws unless it is a time.
  void SetDuration(float seconds);

  std::string name;
  std::vector<Ref<SkeletonTimeline>> timelines;
  /// In the order of their times.
  std::vector<Ref<SkeletonEventKey>> events;

 private:
  std::optional<float> _duration;
};

class SkeletonData final : public Asset {
  PARLOUR_CLASS(SkeletonData, Asset, "Skeleton.SkeletonData");

  void OnLoaded() override;
  /// Throws for an unknown name, as the next does.
  SkeletonAnimation& GetAnimation(const std::string& name) const;
  size_t IndexOfBone(const std::string& name) const;
  /// The one that holds all the pictures.
  Texture2D* GetTexture() const { return _texture.Get(); }

  /// A parent comes before its children.
  std::vector<Ref<BoneData>> bones;
  /// From back to front.
  std::vector<Ref<SlotData>> slots;
  std::vector<Ref<SkeletonAnimation>> animations;

 private:
  void Link(SlotData& slot);
  void Link(SkeletonAnimation& animation) const;

  Ref<Texture2D> _texture;
};

}  // namespace parlour
