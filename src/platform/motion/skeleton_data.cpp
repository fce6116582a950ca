/*
 * Describes the parts of an authored skeleton to the type system and makes them ready for playing.
 * Once the fields are filled, OnLoaded turns the names by which bones, slots and timelines refer
 * to each other into indices, and throws where the data does not fit together. Players then use
 * the indices alone, and rely on the order of bones and events that is settled here.
 */
#include "platform/motion/skeleton_data.h"

#include "platform/meta/json_reader.h"
#include "platform/motion/authored_lists.h"

namespace parlour {
namespace {

// Offers the three parts of the placement as properties of the bone or slot itself, so that
// authored data has no nested placement object.
template <class T>
void DescribePlacement(TypeBuilder<T, Object>& type) {
  type.Property(
          "position", [](const T& self) { return self.placement.position; },
          [](T& self, Vector2 position) { self.placement.position = position; }, kSaved)
      .Property(
          "rotation", [](const T& self) { return self.placement.rotation; },
          [](T& self, float rotation) { self.placement.rotation = rotation; }, kSaved)
      .Property(
          "scale", [](const T& self) { return self.placement.scale; },
          [](T& self, Vector2 scale) { self.placement.scale = scale; }, kSaved);
}

}  // namespace

Matrix4 Placement::Matrix() const {
  return ComposeMatrix({position, 0}, FromAngleAxis(rotation, {0, 0, 1}), {scale, 1});
}

void BoneData::Describe(TypeBuilder<BoneData, Object>& type) {
  type.Field("name", &BoneData::name, kSaved).Field("parent", &BoneData::parent, kSaved);
  DescribePlacement(type);
}

void SlotData::Describe(TypeBuilder<SlotData, Object>& type) {
  type.Field("name", &SlotData::name, kSaved)
      .Field("bone", &SlotData::bone, kSaved)
      .Field("pictures", &SlotData::pictures, kSaved)
      .Field("color", &SlotData::color, kSaved);
  DescribePlacement(type);
}

void SkeletonTimeline::Describe(TypeBuilder<SkeletonTimeline, Object>& type) {
  type.Field("target", &SkeletonTimeline::target, kSaved)
      .Field("channel", &SkeletonTimeline::channel, kSaved)
      .Field("curve", &SkeletonTimeline::curve, kSaved);
}

void SkeletonEventKey::Describe(TypeBuilder<SkeletonEventKey, Object>& type) {
  type.Field("time", &SkeletonEventKey::time, kSaved).Field("name", &SkeletonEventKey::name, kSaved);
}

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation, Object>& type) {
  type.Field("name", &SkeletonAnimation::name, kSaved | kScript)
      .Property("duration", &SkeletonAnimation::Duration, &SkeletonAnimation::SetDuration, kSaved | kScript)
      .Field("timelines", &SkeletonAnimation::timelines, kSaved)
      .Field("events", &SkeletonAnimation::events, kSaved);
}

// A duration that was set wins over the keys. With the last event at 1.2 and the longest curve at
// 2 the result is 2, but after SetDuration(1.5) it is 1.5. The last event is the latest only
// because Link has sorted them.
float SkeletonAnimation::Duration() const {
  if (_duration) return *_duration;
  float last = events.empty() ? 0 : events.back()->time;
  for (const auto& timeline : timelines) last = std::max(last, timeline->curve->Duration());
  return last;
}

void SkeletonAnimation::SetDuration(float seconds) {
  // The negated comparison also refuses NaN, which would pass a plain test for below 0.
  if (!(seconds >= 0) || std::isinf(seconds)) throw Error("an animation cannot last {} seconds", seconds);
  _duration = seconds;
}

void SkeletonData::Describe(TypeBuilder<SkeletonData, Asset>& type) {
  type.Field("bones", &SkeletonData::bones, kSaved)
      .Field("slots", &SkeletonData::slots, kSaved)
      .Field("animations", &SkeletonData::animations, kSaved)
      .Method("GetAnimation", &SkeletonData::GetAnimation)
      .Names("name");
}

void SkeletonData::OnLoaded() {
  RequireEntries(bones, "bones");
  RequireEntries(slots, "slots");
  RequireEntries(animations, "animations");
  for (size_t i = 0; i != bones.size(); ++i) {
    BoneData& bone = *bones[i];
    if (bone.parent.empty()) continue;
    bone.parentIndex = IndexOfBone(bone.parent);
    // This also rules out a bone that is its own parent and any ring of parents.
    // SkeletonGraphic::FillMesh needs the order, as it reads the matrix of the parent while it
    // builds that of the child.
    if (*bone.parentIndex >= i) throw Error("the bone \"{}\" must come after its parent", bone.name);
  }
  for (const auto& slot : slots) AtPlace(fmt::format("slot \"{}\"", slot->name), [&] { Link(*slot); });
  for (const auto& each : animations) AtPlace(fmt::format("animation \"{}\"", each->name), [&] { Link(*each); });
}

void SkeletonData::Link(SlotData& slot) {
  slot.boneIndex = IndexOfBone(slot.bone);
  RequireEntries(slot.pictures, "pictures");
  for (const Ref<Sprite>& picture : slot.pictures) {
    // The first picture of the first slot that has any sets the texture for the whole skeleton;
    // the pictures of later slots are held against it too.
    if (!_texture) _texture = picture->GetTexture();
    if (_texture != picture->GetTexture()) throw Error("all pictures of a skeleton must be in one atlas");
  }
}

// It is const because it changes the animation's own objects and not the skeleton. It needs the
// bones and slots only by name, so it does not depend on their being linked.
void SkeletonData::Link(SkeletonAnimation& animation) const {
  RequireEntries(animation.timelines, "timelines");
  RequireEntries(animation.events, "events");
  for (const auto& timeline : animation.timelines) {
    if (!timeline->curve) throw Error("a timeline of \"{}\" has no curve", timeline->target);
    // The index counts in the slots or in the bones depending on the channel, so whoever uses it
    // must ask DrivesSlot first.
    timeline->targetIndex =
        timeline->DrivesSlot() ? IndexOfName(slots, timeline->target, "slot") : IndexOfBone(timeline->target);
  }
  for (const auto& event : animation.events) {
    // NaN is refused as well; it has no place in an order and would break the sort below.
    if (!(event->time >= 0)) throw Error("the event \"{}\" comes before the start", event->name);
  }
  // Playback walks the events with one running index and stops at the first that is still to come,
  // so they must be in order. Events at the same time keep their authored order.
  std::ranges::stable_sort(animation.events, {}, [](const auto& event) { return event->time; });
}

SkeletonAnimation& SkeletonData::GetAnimation(const std::string& name) const {
  return *animations[IndexOfName(animations, name, "animation")];
}

size_t SkeletonData::IndexOfBone(const std::string& name) const { return IndexOfName(bones, name, "bone"); }

}  // namespace parlour
