#pragma once

#include "platform/scene/behaviour.h"

namespace parlour {

/// Fades the graphics on and below its object, and decides whether they take pointers.
class CanvasGroup final : public Behaviour {
  PARLOUR_CLASS(CanvasGroup, Behaviour, "Engine.CanvasGroup");

  /// What the live groups on an object and above it add up to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectAt(const Transform& transform);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  /// False disables the controls.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// False lets pointers pass through.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool IgnoresParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignores);

 private:
  void OnEnable() override { Announce(); }
  void OnDisable() override { Announce(); }
  void Announce();

  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace parlour
