#pragma once

#include "platform/scene/component.h"

namespace parlour {

/// An object's place in space and in the hierarchy. Every object has exactly one.
class Transform : public Component {
  PARLOUR_CLASS(Transform, Component, "Engine.Transform");

  /// Bounds every recursion over the hierarchy.
  static constexpr int kMaxDepth = 256;

  Vector3 LocalPosition() const { return _localPosition; }
  virtual void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 angles);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
  void SetEulerAngles(Vector3 angles) { SetRotation(FromEulerAngles(angles)); }
  /// The nearest plain scale to what the ancestors' scales and rotations add up to.
  Vector3 WorldScale() const;

  /// Along, and about, its own axes.
  void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
  void Rotate(Vector3 angles) { SetLocalRotation(_localRotation * FromEulerAngles(angles)); }

  const Matrix4& LocalToWorld() const {
    if (_moved) UpdateMatrix();
    return _localToWorld;
  }
  Matrix4 WorldToLocal() const { return Inverse(LocalToWorld()); }
  Vector3 PointToWorld(Vector3 point) const { return MultiplyPoint(LocalToWorld(), point); }
  Vector3 PointToLocal(Vector3 point) const { return MultiplyPoint(WorldToLocal(), point); }
  /// Differs from any earlier answer when LocalToWorld may differ from what it was then.
  uint64_t PlacementStamp() const { return (void)LocalToWorld(), _placementStamp; }

  Transform* Parent() const { return _parent; }
  /// Makes it the last child; none puts it at the top of the scene. Nothing happens when that is its parent already.
  void SetParent(Transform* parent, bool keepWorldPlacement = true);
  Transform& Root();
  /// True for the transform itself too.
  bool IsInside(const Transform& ancestor) const;

  /// Invalid after anything that may run a script or change the hierarchy.
  std::span<Transform* const> Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform& GetChild(int index) const { return *_children[CheckIndex(index, _children.size())]; }
  /// Follows child names joined by "/", inactive children included.
  Transform* Find(std::string_view path) const;

  int SiblingIndex() const;
  /// An index out of range means the last place.
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast() { SetSiblingIndex(-1); }

  /// Null when the object has no rectangle.
  RectTransform* AsRect() const;

  /// Goes up whenever any transform moves whose matrix has been read since it last moved.
  static uint64_t MoveCount();
  /// Goes up whenever an object's parent, sibling order, activity, layer or set of components changes.
  static uint64_t StructureCount();

  /// A transform goes only with its object.
  void DestroyNow() override;

 private:
  friend class RectTransform;
  friend class SceneObject;

  Transform() = default;

  static void StructureChanged();
  void StoreLocalPosition(Vector3 position);
  void MarkMoved();
  void UpdateMatrix() const;
  int Depth() const;
  int Height() const;
  void CheckNewParent(const Transform* parent) const;
  std::vector<Transform*>& Siblings() const;
  void Link(Transform* parent);
  void Unlink();
  void Notify(void (Component::*notice)());

  Vector3 _localPosition{0};
  Quaternion _localRotation;
  Vector3 _localScale{1};
  /// The angles as they were given, for as long as they describe the rotation.
  std::optional<Vector3> _givenAngles;

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;

  mutable Matrix4 _localToWorld;
  mutable uint64_t _placementStamp = 0;
  mutable bool _moved = true;
  bool _isRect = false;
};

}  // namespace parlour
