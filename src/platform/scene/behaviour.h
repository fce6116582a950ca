#pragma once

#include "platform/scene/scene_object.h"

namespace parlour {

/// A component that wakes and can be switched on and off. What escapes one of its steps is logged.
class Behaviour : public Component {
  PARLOUR_CLASS(Behaviour, Component, "Engine.Behaviour");

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// True from just before OnEnable to just before OnDisable.
  bool IsLive() const { return _live; }
  bool IsAwake() const { return _awake; }

 protected:
  Behaviour() = default;

  /// Once, when the object is first active in the scene, even while the component is off. Saved fields are filled by
  /// then, throughout the tree that was loaded or copied; its other components may not be awake yet.
  virtual void Wake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, for a component that woke; after OnDisable.
  virtual void OnDestroy() {}

 private:
  friend class ScriptComponent;

  void Sync() override;
  void End() override;
  virtual void LivenessChanged() {}
  void Run(void (Behaviour::*step)());

  bool _enabled = true;
  bool _awake = false;
  bool _live = false;
  bool _ended = false;
};

}  // namespace parlour
