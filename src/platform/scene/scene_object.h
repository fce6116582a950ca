#pragma once

#include "platform/scene/rect_transform.h"

namespace parlour {

class Copier;

/// A node of the scene or of a template. It lives, with its components and children, until it is destroyed.
/// In the look-ups T may be an interface. They return what they found at that moment, so callbacks cannot upset a walk
/// over the result; a component in it may have been destroyed by the time it is reached.
class SceneObject final : public EngineObject {
  PARLOUR_CLASS(SceneObject, EngineObject, "Engine.SceneObject");

  /// An active object in the scene.
  static SceneObject& Create(std::string name, Transform* parent = nullptr);
  /// An object outside the scene, on which nothing wakes: the root of a template, or a child of one of its objects.
  static SceneObject& CreateTemplate(std::string name, Transform* parent = nullptr);
  /// Moves the root of a template into the scene, with its local placement, and wakes it.
  void EnterScene(Transform* parent = nullptr);
  bool IsInScene() const { return _inScene; }

  /// A copy of it and everything below it, in the scene, with the same name and local placement.
  SceneObject& Instantiate(Transform* parent = nullptr) { return Instantiate(GetTransform(), parent).Owner(); }
  /// Copies the component's object in the same way, and returns the component's counterpart.
  template <std::derived_from<Component> T>
  static T& Instantiate(T& original, Transform* parent = nullptr) {
    return static_cast<T&>(CopyInto(original, parent));
  }
  /// Copies its children to the top of the scene. They are all there before the first one wakes.
  void InstantiateAsScene();

  /// The first active object of the scene with that name, or at that path of names from any object. A path that begins
  /// with "/" starts at the top.
  static SceneObject* Find(std::string_view path);
  /// The first object of exactly that name among it and its descendants, depth first, inactive ones included.
  SceneObject* FindInTree(std::string_view name);
  /// On the active objects of the scene.
  static Component* FindComponent(const TypeInfo& kind);
  static std::vector<Component*> FindComponents(const TypeInfo& kind);
  template <Described T>
  static T* FindComponent() {
    return static_cast<T*>(FindComponent(TypeOf<T>()));
  }

  /// Its own flag.
  bool Active() const { return _active; }
  void SetActive(bool active);
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  /// For as long as it stays at the top, loading a scene does not destroy it.
  void KeepAcrossScenes() { _kept = true; }
  bool IsKeptAcrossScenes() const { return _kept; }

  Transform& GetTransform() const { return *_transform; }
  /// Throws when it has no rectangle.
  RectTransform& GetRectTransform() const;
  /// Gives it a rectangle unless it has one.
  RectTransform& MakeRectTransform();

  /// On an active object the component wakes within the call.
  Component& AddComponent(const TypeInfo& kind);
  template <class T, class... Args>
  T& AddComponent(Args&&... arguments) {
    return static_cast<T&>(Attach(*New<T>(std::forward<Args>(arguments)...)));
  }

  /// The transform first. Invalid after anything that may run a script or add or destroy a component.
  std::span<Component* const> Components() const { return _components; }

  // The searches among children go depth first, and those among parents upwards. Both begin with the object itself.
  Component* GetComponent(const TypeInfo& kind) const;
  std::vector<Component*> GetComponents(const TypeInfo& kind) const;
  Component* GetComponentInChildren(const TypeInfo& kind, bool includeInactive = false);
  std::vector<Component*> GetComponentsInChildren(const TypeInfo& kind, bool includeInactive = false);
  Component* GetComponentInParent(const TypeInfo& kind, bool includeInactive = false);

  template <class T>
  T* GetComponent() const {
    for (Component* component : _components) {
      if (T* found = Cast<T>(component)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return AllOf<T>(_components);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    Walk(includeInactive, [&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    return AllOf<T>(GetComponentsInChildren(TypeOf<Component>(), includeInactive));
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) {
    T* found = nullptr;
    WalkUp(includeInactive, [&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
    return found;
  }

  /// Visits it and its descendants, depth first, until `visit` answers false; then the result is false.
  /// `visit` must not change the hierarchy or run scripts.
  using Visitor = std::function<bool(SceneObject&)>;
  bool Walk(bool includeInactive, const Visitor& visit);
  void WalkUp(bool includeInactive, const Visitor& visit);

  void DestroyNow() override;

 private:
  friend class Component;
  friend class Transform;

  SceneObject() = default;

  template <class T>
  static std::vector<T*> AllOf(const std::vector<Component*>& components) {
    std::vector<T*> all;
    for (Component* component : components) {
      if (T* found = Cast<T>(component)) all.push_back(found);
    }
    return all;
  }

  static SceneObject& Make(std::string name, Transform* parent, bool inScene);
  static Component& CopyInto(Component& original, Transform* parent);
  static Component& CopyAsTemplate(Component& original);
  void MoveToScene();
  SceneObject& CopyTree(Transform* parent, Copier& copier);
  void Adopt(Component& component);
  Component& Attach(Component& component);
  void DestroyComponent(Component& component);
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  bool IsEnding() const { return _transform->IsEnding(); }

  RectTransform* _transform = nullptr;
  std::vector<Component*> _components;
  int _layer = 0;
  bool _active = true;
  bool _activeInHierarchy = false;
  bool _inScene = false;
  bool _kept = false;
};

template <class T>
T* Component::GetComponent() const {
  return _owner->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _owner->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _owner->GetComponentInParent<T>(includeInactive);
}

}  // namespace parlour
