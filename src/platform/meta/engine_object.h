#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// An object with an identity of its own: a scene object, a component or an asset. It has a name and can be destroyed,
/// and templates and copies refer to it. Any other object in a saved field is a record: part of whatever holds it.
class EngineObject : public Object {
  PARLOUR_CLASS(EngineObject, Object, "Engine.Object");

  virtual const std::string& Name() const { return _name; }
  virtual void SetName(std::string name) { _name = std::move(name); }
  std::string ToString() const override;

  /// Destroys the object before the frame is drawn, or at its very end when it has been drawn already.
  void Destroy();
  /// Doing so twice, or while it is being destroyed, changes nothing.
  virtual void DestroyNow() { Retire(); }

  /// Carries out the Destroy calls made so far. For the frame loop.
  static void DestroyPending();

 protected:
  EngineObject() = default;

 private:
  std::string _name;
};

}  // namespace parlour
