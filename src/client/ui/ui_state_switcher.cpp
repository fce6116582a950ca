/*
 * Finds a saved state by name or id and applies its targets in order, setting each object's
 * visibility and, where one is saved, its transform. Control runs from Switch through
 * GOState::Apply to STransform::Apply. The id of the applied state is then kept for scripts to
 * read.
 */
#include "client/ui/ui_state_switcher.h"

#include <algorithm>
#include <random>

namespace parlour {
namespace {

// Fills in the pattern of a random version 4 GUID. The generator is static, so it is seeded once
// and goes on from there for later ids.
std::string NewGuid() {
  static std::mt19937 random(std::random_device{}());
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
    // This digit carries the variant bits, which limits it to 8, 9, a or b. A digit written by the
    // line before is hexadecimal and so never a 'y'.
    if (digit == 'y') digit = "89ab"[random() % 4];
  }
  return guid;
}

}  // namespace

void UIStateSwitcher::STransform::Describe(TypeBuilder<STransform, Object>& type) {
  type.Field("_targetTransform", &Self::_targetTransform, kSaved)
      .Field("_targetRectTransform", &Self::_targetRectTransform, kSaved)
      .Field("_savedLocalPosition", &Self::_savedLocalPosition, kSaved)
      .Field("_savedLocalRotation", &Self::_savedLocalRotation, kSaved)
      .Field("_savedLocalScale", &Self::_savedLocalScale, kSaved)
      .Field("_savedRectTranSizeDelta", &Self::_savedRectTranSizeDelta, kSaved);
}

// A separately named rectangle receives the size alone; position, rotation and scale go to the
// target transform. Without one, the size goes to the target itself if that is a rectangle.
void UIStateSwitcher::STransform::Apply(Transform& own) const {
  Transform& target = _targetTransform ? *_targetTransform : own;
  if (RectTransform* rect = _targetRectTransform ? _targetRectTransform.Get() : target.AsRect()) {
    rect->SetSizeDelta(_savedRectTranSizeDelta);
  }
  target.SetLocalPosition(_savedLocalPosition);
  target.SetLocalRotation(_savedLocalRotation);
  target.SetLocalScale(_savedLocalScale);
}

void UIStateSwitcher::GOState::Describe(TypeBuilder<GOState, Object>& type) {
  type.Field("_targetGO", &Self::_targetGO, kSaved)
      .Field("_savedActiveState", &Self::_savedActiveState, kSaved)
      .Field("_savedTransform", &Self::_savedTransform, kSaved)
      .Property("TargetGO", [](const Self& self) { return self._targetGO; });
}

void UIStateSwitcher::GOState::Apply() const {
  // SetActive is called only on a change. The object is tested again below, because switching it
  // can run the handlers of other components.
  if (_targetGO && _targetGO->Active() != _savedActiveState) _targetGO->SetActive(_savedActiveState);
  if (_targetGO && _savedTransform) _savedTransform->Apply(_targetGO->GetTransform());
}

UIStateSwitcher::State::State() : _stateID(NewGuid()) {}

void UIStateSwitcher::State::Describe(TypeBuilder<State, Object>& type) {
  type.Field("stateName", &Self::stateName, kSaved | kScript)
      .Field("targets", &Self::targets, kSaved | kScript)
      .Field("_stateID", &Self::_stateID, kSaved)
      .Property("StateID", [](const Self& self) { return self._stateID; });
}

void UIStateSwitcher::Describe(TypeBuilder<UIStateSwitcher, ScriptComponent>& type) {
  type.Field("states", &Self::states, kSaved | kScript)
      .Field("Targets", &Self::Targets, kSaved | kScript)
      .Property("CurrentStateID", [](const Self& self) { return self._currentStateID; })
      .Method("SwitchState", &Self::SwitchState)
      .Names("name")
      .Method("SwitchStateUsingID", &Self::SwitchStateUsingID)
      .Names("id");
}

// The member pointer selects what is compared, so one search serves names and ids. Null entries
// are skipped and an absent text matches nothing. Without a match both the objects and the current
// id stay as they are.
void UIStateSwitcher::Switch(std::string State::*key, const OptionalText& wanted) {
  const auto found =
      std::ranges::find_if(states, [&](const Ref<State>& state) { return state && *state.*key == wanted; });
  if (found == states.end()) return;
  const State& state = **found;
  // Iterates over a copy, because applying a target can run code that changes the state's own
  // list.
  for (const Ref<GOState>& target : std::vector(state.targets)) {
    if (target) target->Apply();
  }
  // Set last, so handlers that run during the switch still read the previous id.
  _currentStateID = state._stateID;
}

}  // namespace parlour
