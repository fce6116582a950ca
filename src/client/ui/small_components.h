#pragma once

#include "platform/gui/image.h"

namespace parlour {

/// Runs an action once: after `Time` seconds, or at once when it is enabled with one pending. Disabling it drops the
/// action, but not the time that has passed.
class Delay final : public ScriptComponent {
  PARLOUR_CLASS(Delay, ScriptComponent, "Delay");

  float Time = 0.5f;
  Action action;

 private:
  void OnEnable() override;
  void OnDisable() override { action = nullptr; }
  void Update() override;
  void RunAction();

  float _time = 0;
};

/// Writes `fBlur` into the property "_Size" of an image's material, every frame.
class ChangeMaterial final : public ScriptComponent {
  PARLOUR_CLASS(ChangeMaterial, ScriptComponent, "ChangeMaterial");

  float fBlur = 1;
  Ref<Image> img;

 private:
  void Update() override;
};

/// An authoring aid that makes all texts on and below its object take pointers, and logs that it was left in.
class EditModeChangeObj final : public ScriptComponent {
  PARLOUR_CLASS(EditModeChangeObj, ScriptComponent, "EditModeChangeObj") {}

 private:
  void Start() override;
};

}  // namespace parlour
