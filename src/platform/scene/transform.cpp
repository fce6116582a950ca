/*
 * Keeps the tree of transforms and works out world placement from local values. A setter only
 * marks the transform and what is below it as moved; the matrix is rebuilt when LocalToWorld is
 * next read, parents first. Re-parenting checks everything before it changes anything, then goes
 * through Unlink and Link, sends the notices and refreshes activity. Transforms without a parent
 * stand in one of two lists of the World, for the scene or for templates. Two counters shared by
 * all transforms let others notice that something moved or that the structure changed.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace parlour {
namespace {

uint64_t moveCount = 0;
uint64_t structureCount = 0;

// Goes on to the next sibling when a child of the right name lacks the rest of the path: for "a/b"
// with two children "a", of which only the second has a "b", that "b" is found.
Transform* FindBelow(const Transform& parent, std::string_view path) {
  const size_t slash = path.find('/');
  for (Transform* child : parent.Children()) {
    if (child->Name() != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    if (Transform* found = FindBelow(*child, path.substr(slash + 1))) return found;
  }
  return nullptr;
}

/// Where the divisor is 0 no quotient would do, and the part stays as it is.
Vector3 DivideScale(Vector3 scale, Vector3 divisor) {
  for (int i = 0; i < 3; ++i) scale[i] /= divisor[i] != 0 ? divisor[i] : 1;
  return scale;
}

}  // namespace

// Only the three local values are saved, since world placement follows from them and the parent.
void Transform::Describe(TypeBuilder<Transform, Component>& type) {
  type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition, kSaved | kScript)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation, kSaved | kScript)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale, kSaved | kScript)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, kScript)
      .Property("position", &Transform::Position, &Transform::SetPosition, kScript)
      .Property("rotation", &Transform::Rotation, &Transform::SetRotation, kScript)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles, kScript)
      .Property("worldScale", &Transform::WorldScale)
      .Property(
          "parent", &Transform::Parent, [](Transform& self, Ref<Transform> parent) { self.SetParent(parent.Get()); },
          kScript)
      .Property("root", &Transform::Root)
      .Property("childCount", &Transform::ChildCount)
      .Property("siblingIndex", &Transform::SiblingIndex, &Transform::SetSiblingIndex, kScript)
      .Method(
          "SetParent", [](Transform& self, Ref<Transform> parent, bool keep) { self.SetParent(parent.Get(), keep); },
          Defaults(true))
      .Names("parent, worldPositionStays")
      .Method("IsInside", &Transform::IsInside)
      .Names("ancestor")
      .Method("GetChild", &Transform::GetChild)
      .Names("index")
      .Method("Find", &Transform::Find)
      .Names("path")
      .Method("MoveToFirst", &Transform::MoveToFirst)
      .Method("MoveToLast", &Transform::MoveToLast)
      .Method("Translate", &Transform::Translate)
      .Names("offset")
      .Method("Rotate", &Transform::Rotate)
      .Names("angles")
      .Method("PointToWorld", &Transform::PointToWorld)
      .Names("point")
      .Method("PointToLocal", &Transform::PointToLocal)
      .Names("point");
}

uint64_t Transform::MoveCount() { return moveCount; }
uint64_t Transform::StructureCount() { return structureCount; }
void Transform::StructureChanged() { ++structureCount; }

void Transform::SetLocalPosition(Vector3 position) { StoreLocalPosition(position); }

// Writes the field without passing through an override of the virtual SetLocalPosition.
void Transform::StoreLocalPosition(Vector3 position) {
  if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (rotation == _localRotation) return;
  // Normalising one that is of unit length already would make a copy differ from its original.
  _localRotation = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : glm::normalize(rotation);
  // Angles given earlier no longer describe this rotation.
  _givenAngles.reset();
  MarkMoved();
}

Vector3 Transform::LocalEulerAngles() const { return _givenAngles ? *_givenAngles : ToEulerAngles(_localRotation); }

void Transform::SetLocalEulerAngles(Vector3 angles) {
  SetLocalRotation(FromEulerAngles(angles));
  // Stored last, because SetLocalRotation clears them. They are wrapped into 0 to 360, so (0, 370,
  // -90) reads back as (0, 10, 270) and not as another triple for the same rotation.
  _givenAngles = glm::mod(angles, 360.0f);
}

void Transform::SetLocalScale(Vector3 scale) {
  if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

// Multiplied up from the ancestors' rotations rather than taken from the matrix, where scales are
// mixed in.
Quaternion Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
  const Quaternion unturn = Inverse(Rotation());
  Vector3 scale;
  // Column i is where the local axis i ends up. Turned back, its own component is the scale and
  // the rest, the skew, is dropped. Under a parent scaled (2, 1, 1), a child of scale 1 turned 90
  // degrees about z gets (1, 2, 1).
  for (int i = 0; i < 3; ++i) scale[i] = (unturn * Vector3(LocalToWorld()[i]))[i];
  return scale;
}

// Whatever is below a moved transform is marked too, so the walk can stop at one that is marked already.
void Transform::MarkMoved() {
  if (std::exchange(_moved, true)) return;
  ++moveCount;
  for (Transform* child : _children) child->MarkMoved();
}

void Transform::UpdateMatrix() const {
  _localToWorld = ComposeMatrix(_localPosition, _localRotation, _localScale);
  // Reading the parent's matrix refreshes the parent first, so an up-to-date transform does not
  // sit below a marked one. MarkMoved relies on that when it stops early.
  if (_parent) _localToWorld = _parent->LocalToWorld() * _localToWorld;
  ++_placementStamp;
  _moved = false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
  if (parent == _parent) return;
  CheckNewParent(parent);
  // Read before Unlink, while the old parent still counts.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();

  Unlink();
  Link(parent);
  if (keepWorldPlacement) {
    SetPosition(position);
    SetRotation(rotation);
    // With its own scale at 1, WorldScale tells what the new ancestors contribute under the new
    // rotation, which is why the rotation is set before. A world scale of 6 below a parent of 2
    // gives 6 / 2 = 3. The field is written directly, hence the MarkMoved.
    _localScale = Vector3(1);
    MarkMoved();
    SetLocalScale(DivideScale(scale, WorldScale()));
  }
  Owner().Walk(true, [](SceneObject& object) {
    object.GetTransform().Notify(&Component::OnParentChanged);
    return true;
  });
  Owner().RefreshActivity();
}

// Runs before SetParent touches anything, so a refusal leaves the hierarchy as it was.
void Transform::CheckNewParent(const Transform* parent) const {
  if (IsEnding() || (parent && parent->IsEnding()))
    throw Error("an object that is being destroyed cannot be re-parented or take a child");
  if (!parent) return;
  if (parent->IsInside(*this)) throw Error("\"{}\" cannot be put inside itself", Name());
  if (parent->Owner().IsInScene() != Owner().IsInScene())
    throw Error("a template and the scene cannot be mixed: make a copy");
  // A root has depth 1 and a leaf height 1. A parent at depth 255 may take a leaf, which makes
  // 256, but not an object with a child, which would make 257.
  if (parent->Depth() + Height() > kMaxDepth) throw Error("the hierarchy would be more than {} deep", kMaxDepth);
}

int Transform::Depth() const { return 1 + (_parent ? _parent->Depth() : 0); }

int Transform::Height() const {
  int height = 0;
  for (const Transform* child : _children) height = std::max(height, child->Height());
  return height + 1;
}

// The answer depends on the current _parent, so Unlink must ask before clearing it and Link after
// setting it.
std::vector<Transform*>& Transform::Siblings() const {
  if (_parent) return _parent->_children;
  return Owner().IsInScene() ? World::Current()._roots : World::Current()._templates;
}

void Transform::Link(Transform* parent) {
  _parent = parent;
  Siblings().push_back(this);
  StructureChanged();
  MarkMoved();
  if (RectTransform* rect = AsRect()) rect->Refit();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Transform::Unlink() {
  // The newest siblings are the likeliest to leave.
  auto& siblings = Siblings();
  const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
  // A transform that is on no list has nothing to leave, and no one is notified.
  if (found == siblings.rend()) return;
  // The base of a reverse iterator points one past its element, so it is advanced first: for B in
  // [A, B, C] the base of found is C, and that of the next is B.
  siblings.erase(std::next(found).base());
  StructureChanged();
  if (Transform* parent = std::exchange(_parent, nullptr)) parent->Notify(&Component::OnChildrenChanged);
}

// Walks the components in place, so a notice must not add or destroy one on this object.
void Transform::Notify(void (Component::*notice)()) {
  for (Component* component : Owner().Components()) (component->*notice)();
}

Transform& Transform::Root() { return _parent ? _parent->Root() : *this; }

bool Transform::IsInside(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
  return path.empty() ? const_cast<Transform*>(this) : FindBelow(*this, path);
}

// Answers the number of siblings when it is not among them, which SetSiblingIndex checks for.
int Transform::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const int from = SiblingIndex();
  if (index < 0 || index >= std::ssize(siblings)) index = static_cast<int>(siblings.size()) - 1;
  if (from == index || from == std::ssize(siblings)) return;
  siblings.erase(siblings.begin() + from);
  // The index is the place after removal: A moved to 2 in [A, B, C, D] gives [B, C, A, D].
  siblings.insert(siblings.begin() + index, this);
  StructureChanged();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

// The flag stands in for a run-time type check, so it must be true only on a RectTransform.
RectTransform* Transform::AsRect() const {
  return _isRect ? static_cast<RectTransform*>(const_cast<Transform*>(this)) : nullptr;
}

void Transform::DestroyNow() { throw Error("a transform cannot be destroyed without its object"); }

}  // namespace parlour
