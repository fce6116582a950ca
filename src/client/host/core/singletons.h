#pragma once

#include <algorithm>

#include "base/log.h"
#include "platform/scene/script_component.h"

namespace parlour {

/// The name under which scripts know one instantiation of a generic class.
template <size_t size>
struct InstantiationName {
  constexpr InstantiationName(const char (&name)[size]) { std::copy_n(name, size, text); }
  char text[size];
};

/// The base of a component T of which the scene holds one. It is looked up, never created.
template <class T, InstantiationName name>
class SceneSingletonProject : public ScriptComponent {
  PARLOUR_CLASS(SceneSingletonProject, ScriptComponent, name.text) { type.StaticProperty("instance", &instance); }

  /// Empty, with an error logged, when no active object has one.
  static Ref<T> instance() {
    if (!_slot) {
      _slot = SceneObject::FindComponent<T>();
      if (!_slot) Log::Error("{} 没有实例化！", TypeOf<T>().Name());
    } else if (_slot->Owner().IsDestroyed()) {
      Log::Error("{} 没有清理干净！", TypeOf<T>().Name());
    }
    return _slot;
  }

 protected:
  SceneSingletonProject() = default;

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnOnDestroy() {}
  virtual void RegisterNotificationListener(bool /*isAdd*/) {}

 private:
  void Wake() final {
    _slot = static_cast<T*>(this);
    OnAwake();
    RegisterNotificationListener(true);
  }
  void Start() final { OnStart(); }
  void OnDestroy() final {
    RegisterNotificationListener(false);
    OnOnDestroy();
    _slot = nullptr;
  }

  static inline Ref<T> _slot;
};

/// The base of a plain object T that is created on first use.
template <class T, InstantiationName name>
class SingletonProject : public Object {
  PARLOUR_CLASS(SingletonProject, Object, name.text) {
    type.template Constructor<>().StaticProperty("instance", &instance).Static("New", &New);
  }

  static T& instance() {
    if (!_slot) New();
    return *_slot;
  }
  /// Replaces the instance. Whoever holds the old one keeps it.
  static void New() { _slot = parlour::New<T>(); }

 private:
  static inline Ref<T> _slot;
};

}  // namespace parlour
