#pragma once

#include "platform/gui/image.h"

namespace parlour {

/// Fades an image in and out for ever, starting from invisible.
class ImageFlashing : public ScriptComponent {
  PARLOUR_CLASS(ImageFlashing, ScriptComponent, "ImageFlashing");

  /// By default the one on its object.
  Ref<Image> image;
  /// Whether the alpha is rising.
  bool isAdd = false;
  /// Alpha a second.
  float flashingFrequency = 2;

 private:
  void OnEnable() override { SetAlpha(0); }
  void Start() override;
  void Update() override;
  void SetAlpha(float alpha);
};

class ImageFlashing2 final : public ImageFlashing {
  PARLOUR_CLASS(ImageFlashing2, ImageFlashing, "ImageFlashing2") {}
};

/// Wired to a toggle, shows the image on its object while the toggle is off.
class ImageReverseActive final : public ScriptComponent {
  PARLOUR_CLASS(ImageReverseActive, ScriptComponent, "ImageReverseActive");

  void SetReverseActive(bool toggleState);

 private:
  void Wake() override { mImage = GetComponent<Image>(); }

  Ref<Image> mImage;
};

/// Shows its children "1", "2", ... one more at every step, then hides them all and begins again.
class SimpleAnimControl final : public ScriptComponent {
  PARLOUR_CLASS(SimpleAnimControl, ScriptComponent, "SimpleAnimControl");

  int childcount = 0;
  bool play = false;
  std::vector<Ref<SceneObject>> animObj;
  float timer = 0;
  /// Seconds a step.
  float rate = 0.3f;
  float delay = 0;
  /// How much of the delay has passed.
  float start = 0;
  /// The next child to show.
  int count = 0;
  /// Whether the first child stays when the others vanish.
  bool control = true;

 private:
  void Start() override;
  void Update() override;
  void Step();
  void SetShown(size_t index, bool shown);
};

}  // namespace parlour
