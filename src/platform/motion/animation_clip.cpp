/*
 * Plays curves onto fields and material properties of a tree of scene objects. Bind turns a
 * track's names into a class and either a field with a part or a material property; Drive then
 * finds the node by its path on each call and rewrites one number there. Sample and Add share that
 * route and differ only in the function that makes the new number from the present one. A track
 * must be bound before it has any effect: OnLoaded does this for loaded tracks and SetCurve for
 * new ones.
 */
#include "platform/motion/animation_clip.h"

#include <algorithm>

#include "platform/meta/json_reader.h"
#include "platform/meta/type_catalog.h"
#include "platform/render/renderer.h"

namespace parlour {
namespace {

constexpr std::string_view kMaterialField = "material";

// The result indexes Compound::parts, which follows the order of the type's parts. A plain number
// or flag has no parts; its 0 is not used by DriveField.
size_t PartIndex(const ValueType& type, std::string_view part) {
  if (type.kind == ValueKind::Compound) {
    const auto parts = type.type->Parts();
    const auto found = std::ranges::find(parts, part, &CompoundPart::name);
    if (found == parts.end()) throw Error("{} has no part \"{}\"", type.Name(), part);
    return found - parts.begin();
  }
  const bool isNumeric = type.kind == ValueKind::Number || type.kind == ValueKind::Integer;
  if (!isNumeric && type.kind != ValueKind::Bool) throw Error("a curve cannot drive {}", type.Name());
  if (!part.empty()) throw Error("{} has no part \"{}\"", type.Name(), part);
  return 0;
}

}  // namespace

float WrapClipTime(float time, float length, ClipWrap wrap) {
  // Written as a negation so that a NaN length is caught with zero and negative ones, before
  // anything divides by it.
  if (!(length > 0) || std::isnan(time)) return 0;
  // With length 2, time 5 becomes 1 and -0.5 becomes 1.5; exactly 2 starts again at 0. Infinite
  // times skip the wrapping and are clamped to an end.
  if (std::isfinite(time) && wrap == ClipWrap::Loop) time -= std::floor(time / length) * length;
  // The remainder is the signed distance to the nearest multiple of a full round trip. With length
  // 2, time 3 gives -1 and so 1, on the way back.
  if (std::isfinite(time) && wrap == ClipWrap::PingPong) time = std::abs(std::remainder(time, 2 * length));
  return std::clamp(time, 0.0f, length);
}

void ClipTrack::Describe(TypeBuilder<ClipTrack, Object>& type) {
  type.Field("path", &ClipTrack::path, kSaved)
      .Field("component", &ClipTrack::component, kSaved)
      .Field("field", &ClipTrack::field, kSaved)
      .Field("keys", &ClipTrack::keys, kSaved);
}

void ClipTrack::Bind() {
  // Length and Sample use the keys without a check and rely on this one.
  if (!keys || keys->Keys().empty()) throw Error("\"{}\" has no keys", field);
  const TypeInfo* type = TypeCatalog::Find(component);
  if (!type || !(type->IsA(TypeOf<Component>()) || type == &TypeOf<SceneObject>()))
    throw Error("there is no component class \"{}\"", component);

  // Splits at the first dot only: "material.glow.x" gives "material" and "glow.x".
  const size_t dot = field.find('.');
  const std::string name = field.substr(0, dot);
  const std::string part = dot == field.npos ? "" : field.substr(dot + 1);
  if (type->IsA(TypeOf<Renderer>()) && name == kMaterialField && !part.empty()) {
    // The field stays null here, which is how Drive recognises a material property. Whether the
    // material has the property is not checked.
    _property = part;
  } else {
    _field = type->FindField(name);
    if (!_field || !_field->IsScriptWritable()) throw Error("{} has no field \"{}\" to write", component, name);
    _part = PartIndex(_field->Type(), part);
  }
  // Set last, because Drive takes a set class to mean that the track is bound. A first Bind that
  // throws leaves the track inactive.
  _class = type;
}

void ClipTrack::Drive(SceneObject& root, const std::function<float(float)>& change) const {
  if (!_class || root.IsDestroyed()) return;
  const Transform* node = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
  // A missing node or component is skipped without an error, so a clip can play on a tree that has
  // only some of its targets.
  if (!node) return;
  if (_class == &TypeOf<SceneObject>()) return DriveField(node->Owner(), change);

  Component* target = node->Owner().GetComponent(*_class);
  if (!target) return;
  if (_field) return DriveField(*target, change);
  // Bind leaves the field null only for Renderer and classes derived from it, so the cast holds.
  if (Material* material = static_cast<Renderer*>(target)->OwnMaterial())
    material->SetFloat(_property, change(material->GetFloat(_property)));
}

// Reads the whole value, changes one number and writes it all back, so a compound's other parts
// are kept. Integers are rounded and flags turn true from 0.5. These steps start from the stored
// value each time, so a false flag raised to 0.4 is stored as false and starts from 0 again.
void ClipTrack::DriveField(Object& target, const std::function<float(float)>& change) const {
  Value value = _field->Get(&target);
  if (auto* compound = value.If<Compound>()) {
    compound->parts[_part] = change(compound->parts[_part]);
  } else if (auto* number = value.If<double>()) {
    *number = change(static_cast<float>(*number));
  } else if (auto* integer = value.If<int64_t>()) {
    *integer = RoundToInt(change(static_cast<float>(*integer)));
  } else if (auto* flag = value.If<bool>()) {
    *flag = change(*flag) >= 0.5f;
  }
  // Set coerces the value, so a result outside an integer field's range throws.
  _field->Set(&target, value);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip, Asset>& type) {
  type.Constructor<>()
      .Field("wrapMode", &AnimationClip::wrapMode, kSaved | kScript)
      .Field("tracks", &AnimationClip::_tracks, kSaved)
      .Property("length", &AnimationClip::Length)
      .Method("SetCurve", &AnimationClip::SetCurve)
      .Names("path, component, field, curve")
      .Method("Sample", &AnimationClip::Sample, Defaults(1))
      .Names("root, time, weight");
}

void AnimationClip::OnLoaded() {
  for (size_t i = 0; i < _tracks.size(); ++i) AtPlace(fmt::format("track {}", i), [&] { _tracks[i]->Bind(); });
}

float AnimationClip::Length() const {
  float length = 0;
  for (const Ref<ClipTrack>& track : _tracks) length = std::max(length, track->keys->Duration());
  return length;
}

void AnimationClip::SetCurve(std::string path, const TypeInfo& component, std::string field, AnimationCurve& curve) {
  const auto track = New<ClipTrack>();
  track->path = std::move(path);
  track->component = component.Name();
  track->field = std::move(field);
  track->keys = &curve;
  // Comes before the old track is removed, so a name that cannot be bound throws and leaves the
  // clip unchanged.
  track->Bind();
  std::erase_if(_tracks, [&](const Ref<ClipTrack>& other) {
    return other->path == track->path && other->component == track->component && other->field == track->field;
  });
  _tracks.push_back(track);
}

void AnimationClip::Sample(SceneObject& root, float time, float weight) const {
  if (!(weight > 0)) return;
  // Goes over a copy, since a field's setter may run code that calls SetCurve and changes the
  // list.
  for (const Ref<ClipTrack>& track : std::vector(_tracks)) {
    const float value = track->keys->Evaluate(time);
    // At full weight the curve's value is written as it is. Below that it blends from what the
    // object holds now: 10 towards 20 at 0.25 gives 12.5, and a second call goes on from there.
    track->Drive(root, [=](float present) { return weight < 1 ? Lerp(present, value, weight) : value; });
  }
}

void AnimationClip::Add(SceneObject& root, float time, float weight) const {
  for (const Ref<ClipTrack>& track : std::vector(_tracks)) {
    // Adds only the curve's change since time 0. A curve that starts at 3 and has reached 5 adds 1
    // at weight 0.5. Repeated calls pile up unless the target is set anew in between.
    const float change = (track->keys->Evaluate(time) - track->keys->Evaluate(0)) * weight;
    track->Drive(root, [=](float present) { return present + change; });
  }
}

}  // namespace parlour
