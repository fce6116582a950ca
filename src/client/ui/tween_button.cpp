/*
 * Animates a button's size, label and child image between their waking values and a multiple of
 * them, and runs an endless up and down movement. Wake must come first, because the later steps
 * compute from the sizes and position it records. Pointer entry pauses the bob and grows the
 * button; pointer exit shrinks it and lets TweenPopUp decide about the bob.
 */
#include "client/ui/tween_button.h"

#include "platform/motion/tweens.h"

namespace parlour {
namespace {

constexpr float kScaleSeconds = 0.2f;

}  // namespace

void TweenButton::Describe(TypeBuilder<TweenButton, ScriptComponent>& type) {
  type.Field("scaleNum", &Self::scaleNum, kSaved | kScript)
      .Field("isNeedPopUp", &Self::isNeedPopUp, kSaved | kScript)
      .Field("moveY", &Self::moveY, kSaved | kScript)
      .Field("moveTime", &Self::moveTime, kSaved | kScript)
      .Method("OnPointerEnter", [](Self& self, PointerEventData*) { self.Grow(); })
      .Names("event")
      .Method("OnPointerExit", [](Self& self, PointerEventData*) { self.Shrink(); })
      .Names("event")
      .Method("TweenPopUp", &Self::TweenPopUp)
      .Method("Reset", &Self::Reset);
}

void TweenButton::Wake() {
  rectTrans = &GetRectTransform();
  vTrans = rectTrans->SizeDelta();
  pTrans = rectTrans->LocalPosition();
  btnText = GetComponentInChildren<Text>(true);
  if (btnText) fontSize = btnText->FontSize();
  if (const Transform* image = rectTrans->Find("Image")) popImg = image->AsRect();
  if (popImg) vImg = popImg->SizeDelta();
}

void TweenButton::Grow() {
  if (t) t->Pause();
  ScaleTo(scaleNum);
}

void TweenButton::Shrink() {
  ScaleTo(1);
  TweenPopUp();
}

// Targets are multiples of the waking values, not of the current ones, so repeated hovering does
// not add up: a width of 100 goes to 120 at 1.2 each time. A font size of 24 gives 28.8, cut to
// 28.
void TweenButton::ScaleTo(float factor) {
  StopScaling();
  if (rectTrans) _scaling.emplace_back(&Tweens::SizeDelta(*rectTrans, vTrans * factor, kScaleSeconds));
  if (btnText) _scaling.emplace_back(&Tweens::FontSize(*btnText, Truncate(factor * fontSize), kScaleSeconds));
  if (popImg) _scaling.emplace_back(&Tweens::SizeDelta(*popImg, vImg * factor, kScaleSeconds));
}

void TweenButton::StopScaling() {
  // The list is emptied before the first Kill, so it never holds tweens that are already dead.
  for (const Ref<Tween>& tween : std::exchange(_scaling, {})) {
    if (tween) tween->Kill();
  }
}

void TweenButton::TweenPopUp() {
  if (!rectTrans) return;
  if (!isNeedPopUp) {
    if (const Ref<Tween> bob = std::exchange(t, nullptr)) bob->Kill();
    return rectTrans->SetLocalPosition(pTrans);
  }
  // moveY and moveTime are read only when the bob is made, so new values count once it has been
  // stopped and started again.
  if (!t)
    t = &Tweens::LocalPosition(*rectTrans, pTrans + Vector3(0, moveY, 0), moveTime)
             .SetLoops(Tween::kEndless, LoopKind::Yoyo);
  t->Play();
}

void TweenButton::Reset() {
  // Must be cleared before TweenPopUp runs below, which then kills the bob and restores the
  // position. The scaling tweens are stopped first, or they would overwrite the restored sizes.
  isNeedPopUp = false;
  StopScaling();
  if (rectTrans) rectTrans->SetSizeDelta(vTrans);
  TweenPopUp();
  if (btnText) btnText->SetFontSize(fontSize);
  if (popImg) popImg->SetSizeDelta(vImg);
}

}  // namespace parlour
