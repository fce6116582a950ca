#pragma once

#include "platform/gui/events/event_handlers.h"
#include "platform/gui/text/text.h"
#include "platform/motion/tween.h"

namespace parlour {

/// Grows a button, with its label and its child "Image", while the pointer is over it, and can make it bob.
class TweenButton final : public ScriptComponent, public PointerEnterHandler, public PointerExitHandler {
  PARLOUR_CLASS(TweenButton, ScriptComponent, "TweenButton");

  bool NeedsRectTransform() const override { return true; }

  void OnPointerEnter(PointerEventData&) override { Grow(); }
  void OnPointerExit(PointerEventData&) override { Shrink(); }
  /// Starts, resumes or stops the bob, as `isNeedPopUp` says.
  void TweenPopUp();
  /// Switches the bob off, and puts the button back as it was when it woke.
  void Reset();

  float scaleNum = 1.2f;
  bool isNeedPopUp = false;
  float moveY = 20;
  /// Of one way.
  float moveTime = 1;

 private:
  void Wake() override;
  void OnDisable() override { Reset(); }

  void Grow();
  void Shrink();
  void ScaleTo(float factor);
  void StopScaling();

  // The parts, each with what it had at waking.
  Ref<RectTransform> rectTrans;
  Vector2 vTrans{0};
  Vector3 pTrans{0};
  Ref<Text> btnText;
  int fontSize = 0;
  Ref<RectTransform> popImg;
  Vector2 vImg{0};

  /// The bob, once it has been made.
  Ref<Tween> t;
  std::vector<Ref<Tween>> _scaling;
};

}  // namespace parlour
