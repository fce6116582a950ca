#pragma once

#include "platform/scene/script_component.h"

namespace parlour {

/// Applies named looks, each the saved visibility, placement and size of some objects.
class UIStateSwitcher final : public ScriptComponent {
  PARLOUR_CLASS(UIStateSwitcher, ScriptComponent, "UIStateSwitcher");

  class STransform final : public Object {
    PARLOUR_CLASS(STransform, Object, "UIStateSwitcher.GOState.STransform");

    /// To `own` unless it names a transform itself.
    void Apply(Transform& own) const;

   private:
    Ref<Transform> _targetTransform;
    Ref<RectTransform> _targetRectTransform;
    Vector3 _savedLocalPosition{0};
    Quaternion _savedLocalRotation{1, 0, 0, 0};
    Vector3 _savedLocalScale{1};
    Vector2 _savedRectTranSizeDelta{0};
  };

  class GOState final : public Object {
    PARLOUR_CLASS(GOState, Object, "UIStateSwitcher.GOState");

    void Apply() const;

   private:
    Ref<SceneObject> _targetGO;
    bool _savedActiveState = false;
    /// Without one the object stays where it is.
    Ref<STransform> _savedTransform;
  };

  class State final : public Object {
    PARLOUR_CLASS(State, Object, "UIStateSwitcher.State");

    /// With a new GUID for its id.
    State();

    std::string stateName;
    std::vector<Ref<GOState>> targets;
    std::string _stateID;
  };

  // Each applies the first look that matches, if any does.
  void SwitchState(const OptionalText& name) { Switch(&State::stateName, name); }
  void SwitchStateUsingID(const OptionalText& id) { Switch(&State::_stateID, id); }

  std::vector<Ref<State>> states;
  /// Kept for the scripts.
  std::vector<Ref<SceneObject>> Targets;

 private:
  void Switch(std::string State::*key, const OptionalText& wanted);

  OptionalText _currentStateID;
};

}  // namespace parlour
