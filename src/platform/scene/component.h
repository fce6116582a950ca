#pragma once

#include "platform/meta/engine_object.h"

namespace parlour {

class SceneObject;
class Transform;
class RectTransform;

/// A part of a scene object. Made by SceneObject::AddComponent; its constructor cannot reach the object yet.
/// Include scene_object.h for the look-ups.
class Component : public EngineObject {
  PARLOUR_CLASS(Component, EngineObject, "Engine.Component");

  SceneObject& Owner() const { return *_owner; }
  Transform& GetTransform() const;
  /// Throws when the object has no rectangle.
  RectTransform& GetRectTransform() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// A component goes by its object's name.
  const std::string& Name() const override;
  void SetName(std::string name) override;
  void DestroyNow() override;

  /// True gives the object a rectangle when the component is added.
  virtual bool NeedsRectTransform() const { return false; }

 protected:
  Component() = default;

  // These four come at any time, even to a component that is not awake, and in the middle of a change. They are for
  // marking things dirty: they must not change the scene, call scripts or throw.
  /// The object's rectangle has another size or pivot.
  virtual void OnRectChanged() {}
  /// The object or one of its ancestors has another parent.
  virtual void OnParentChanged() {}
  /// A child was added, removed, moved among its siblings, or switched on or off.
  virtual void OnChildrenChanged() {}
  /// A child's rectangle has another size or pivot.
  virtual void OnChildRectChanged() {}

  /// It, or its object, is being destroyed.
  bool IsEnding() const { return _ending; }

 private:
  friend class SceneObject;
  friend class Transform;
  friend class RectTransform;

  /// Catches up with the object's activity and with IsEnding. Called whenever either may have changed.
  virtual void Sync() {}
  /// Comes after the last Sync, while the whole destroyed tree is still intact. May come twice.
  virtual void End() {}

  SceneObject* _owner = nullptr;
  bool _ending = false;
};

}  // namespace parlour
