/*
 * Plays skeleton animations on numbered tracks and draws the result as one mesh. Initialize copies
 * the resting pose into bones and slots of its own, so the shared data stays as it was. Each frame
 * Update advances the tracks and raises their events, Pose writes the curve values into bones and
 * slots through Drive, and FillMesh turns these into quads. Listeners run in the middle of this
 * and may replace tracks or destroy the graphic, so IsPlaying is asked again after they have run.
 */
#include "platform/motion/skeleton_graphic.h"

#include <algorithm>

namespace parlour {
namespace {

using Channel = SkeletonTimeline::Channel;

// Gives a reference, so that the same choice serves to read the resting pose and to write the live
// bone. Alpha and Picture must not come here: they would fall through to the rotation.
float& NumberOf(Placement& bone, Channel channel) {
  switch (channel) {
    case Channel::X: return bone.position.x;
    case Channel::Y: return bone.position.y;
    case Channel::ScaleX: return bone.scale.x;
    case Channel::ScaleY: return bone.scale.y;
    default: return bone.rotation;
  }
}

}  // namespace

// What a script sets on a bone stays until something else writes it. A channel driven by a track
// is overwritten by the next Pose.
void Bone::Describe(TypeBuilder<Bone, Object>& type) {
  type.Property(
          "position", [](const Bone& self) { return self.position; },
          [](Bone& self, Vector2 position) { self.position = position; }, kScript)
      .Property(
          "rotation", [](const Bone& self) { return self.rotation; },
          [](Bone& self, float rotation) { self.rotation = rotation; }, kScript)
      .Property(
          "scale", [](const Bone& self) { return self.scale; }, [](Bone& self, Vector2 scale) { self.scale = scale; },
          kScript);
}

void TrackEntry::Describe(TypeBuilder<TrackEntry, Object>& type) {
  type.Property("animation", [](const TrackEntry& self) { return self.animation; })
      .Property("loop", [](const TrackEntry& self) { return self.loops; })
      .Property("time", [](const TrackEntry& self) { return self._time; })
      .Property("onComplete", [](const TrackEntry& self) { return self.onComplete; });
}

void SkeletonGraphic::Describe(TypeBuilder<SkeletonGraphic, MaskableGraphic>& type) {
  type.Field("skeletonData", &SkeletonGraphic::skeletonData, kSaved | kScript)
      .Field("startingAnimation", &SkeletonGraphic::startingAnimation, kSaved | kScript)
      .Field("startingLoop", &SkeletonGraphic::startingLoop, kSaved | kScript)
      .Field("timeScale", &SkeletonGraphic::timeScale, kSaved | kScript)
      .Property("onEvent", [](const SkeletonGraphic& self) { return self.onEvent; })
      .Method("Initialize", &SkeletonGraphic::Initialize)
      .Names("overwrite")
      .Method("SetAnimation", &SkeletonGraphic::SetAnimation)
      .Names("track, name, loops")
      .Method("ClearTrack", &SkeletonGraphic::ClearTrack)
      .Names("track")
      .Method("GetBone", &SkeletonGraphic::GetBone)
      .Names("name");
}

void SkeletonGraphic::Initialize(bool overwrite) {
  if (_data && !overwrite) return;
  // Thrown before anything is changed, so a failed call leaves the old skeleton in place.
  if (!skeletonData) throw Error("{} has no skeleton data", Owner().Name());
  _data = skeletonData;
  _tracks.clear();
  _bones.clear();
  // Bones handed out before an overwrite are no longer those of this graphic, and changing them
  // has no effect on it.
  for (const auto& bone : _data->bones) _bones.push_back(New<Bone>(bone->placement));
  _slots.assign(_data->slots.size(), {});
  MarkMeshDirty();
  // SetAnimation calls Initialize again, which returns at once only because _data is already set.
  if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

Ref<TrackEntry> SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loops) {
  Initialize(false);
  // Looked up before the track is cleared: an unknown name throws and leaves the old animation
  // playing.
  const auto entry = New<TrackEntry>(_data->GetAnimation(name), loops);
  ClearTrack(track);
  _tracks[track] = entry;
  Pose();
  return entry;
}

void SkeletonGraphic::ClearTrack(int track) {
  const auto cleared = _tracks.extract(track);
  if (!cleared || !_data) return;
  // Pose writes only what some track drives, so numbers that this animation alone has moved must
  // go back to rest here. Those that another track drives as well get their value back from the
  // Pose below.
  for (const auto& timeline : cleared.mapped()->animation->timelines) Drive(*timeline, std::nullopt);
  Pose();
}

Ref<Bone> SkeletonGraphic::GetBone(const std::string& name) {
  Initialize(false);
  return _bones[_data->IndexOfBone(name)];
}

void SkeletonGraphic::Wake() {
  if (skeletonData) Initialize(false);
}

void SkeletonGraphic::Update() {
  const float seconds = GameTime::Delta() * timeScale;
  bool moved = false;
  // Listeners may change the tracks; one that they set starts with the next frame.
  for (const auto& [track, entry] : std::map(_tracks)) {
    // A time scale of 0 or less halts the tracks; it does not run them backwards. An entry that
    // has ended stays on its track, and Pose goes on holding its last moment.
    if (entry->_ended || !(seconds > 0) || !IsPlaying(track, *entry)) continue;
    Advance(track, *entry, seconds);
    moved = true;
  }
  if (moved && _data) Pose();
  const auto placementOf = [](const Ref<Bone>& bone) -> const Placement& { return *bone; };
  // Finds bones that a script has moved since the last mesh, which no track would report.
  if (!std::ranges::equal(_bones, _drawnPlacements, {}, placementOf)) MarkMeshDirty();
}

bool SkeletonGraphic::IsPlaying(int track, const TrackEntry& entry) const {
  const auto found = _tracks.find(track);
  // The entry itself is compared and not just the track, since a listener may have set a new entry
  // on the same track.
  return !IsDestroyed() && found != _tracks.end() && found->second == &entry;
}

void SkeletonGraphic::Advance(int track, TrackEntry& entry, float seconds) {
  const float duration = entry.animation->Duration();
  const float reached = entry._time + seconds;
  // Stops at the end first, so that the events up to there are raised before a loop wraps. With a
  // duration of 1, a time of 0.9 and a step of 0.3, events up to 1 come now, the time becomes 0.2,
  // and events in that first 0.2 come with the next step.
  entry._time = std::min(reached, duration);
  RaiseEvents(track, entry, entry._time);
  if (reached < duration || !IsPlaying(track, entry)) return;

  entry._ended = !entry.loops;
  if (entry.loops) {
    // A step over several loops completes once: with a duration of 1, reaching 3.4 leaves 0.4. An
    // animation of no length stays at 0, as fmod by 0 gives NaN.
    entry._time = duration > 0 && std::isfinite(reached) ? std::fmod(reached, duration) : 0;
    entry._nextEvent = 0;
  }
  // Raised last, when time and event index are settled, so that listeners see the new state and
  // may replace the entry.
  entry.onComplete->RaiseGuarded({});
}

void SkeletonGraphic::RaiseEvents(int track, TrackEntry& entry, float until) {
  const auto& events = entry.animation->events;
  while (entry._nextEvent != events.size() && events[entry._nextEvent]->time <= until && IsPlaying(track, entry)) {
    // The index moves on before the listeners run, so an event is not raised twice if they come
    // back here.
    onEvent->RaiseGuarded(std::array{Box(events[entry._nextEvent++]->name)});
  }
}

void SkeletonGraphic::Pose() {
  // Where several tracks drive the same number, the last one in the order of the map wins.
  for (const auto& [track, entry] : _tracks) {
    for (const auto& timeline : entry->animation->timelines) Drive(*timeline, timeline->curve->Evaluate(entry->_time));
  }
  MarkMeshDirty();
}

/// No value stands for that of the resting pose.
void SkeletonGraphic::Drive(const SkeletonTimeline& timeline, std::optional<float> value) {
  const size_t index = timeline.targetIndex;
  if (timeline.DrivesSlot()) {
    const auto number = timeline.channel == Channel::Alpha ? &SlotPose::alpha : &SlotPose::picture;
    // A default SlotPose is the resting pose of a slot, while that of a bone comes from the data.
    _slots[index].*number = value.value_or(SlotPose().*number);
  } else {
    NumberOf(*_bones[index], timeline.channel) =
        value.value_or(NumberOf(_data->bones[index]->placement, timeline.channel));
  }
}

void SkeletonGraphic::FillMesh(MeshBuilder& mesh) {
  // Noted even when there is nothing to draw, as Update compares with it to decide whether a new
  // mesh is due.
  _drawnPlacements.clear();
  for (const Ref<Bone>& bone : _bones) _drawnPlacements.push_back(*bone);
  if (!_data) return;

  std::vector<Matrix4> matrices;
  matrices.reserve(_bones.size());
  for (size_t i = 0; i != _bones.size(); ++i) {
    const std::optional<size_t> parent = _data->bones[i]->parentIndex;
    // One pass is enough because parents come before their children. Roots start from a scale of
    // kUnit, which everything below them inherits.
    matrices.push_back((parent ? matrices[*parent] : Placement{.scale = Vector2(kUnit)}.Matrix()) *
                       _bones[i]->Matrix());
  }
  for (size_t i = 0; i != _slots.size(); ++i) {
    const SlotData& slot = *_data->slots[i];
    // Rounded down, so 1.9 still shows picture 1, and -0.5 becomes -1 and shows none; truncating
    // alone would give picture 0.
    const int shown = Truncate(std::floor(_slots[i].picture));
    const Sprite* picture = shown >= 0 && shown < std::ssize(slot.pictures) ? slot.pictures[shown].Get() : nullptr;
    if (!picture) continue;
    const Vector2 size = picture->GetRect().Size() / picture->PixelsPerUnit();
    const Color color = GetColor() * slot.color * Color::White().WithAlpha(_slots[i].alpha);
    // The pivot lands on the origin: a width of 2 with a pivot of 0.25 reaches from -0.5 to 1.5.
    // The placement below therefore turns and scales the picture about its pivot.
    mesh.AddQuad(Rect::Between(-size * picture->Pivot(), size * (1.0f - picture->Pivot())), Color32::From(color),
                 picture->UvRect());
    const Matrix4 matrix = matrices[slot.boneIndex] * slot.placement.Matrix();
    // The quad just added owns the last four vertices; those of earlier slots are already in
    // place.
    for (Vertex& corner : mesh.Vertices().last(4)) corner.position = MultiplyPoint(matrix, corner.position);
  }
}

}  // namespace parlour
