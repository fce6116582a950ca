/*
 * Animates images and child objects from per-frame updates, and hides an image in answer to a
 * toggle. The flashing keeps its state in the image's own alpha plus a direction flag, while the
 * step animation counts time in fields that are saved with the scene and so may start at any
 * value.
 */
#include "client/game/image_effects.h"

#include "base/log.h"

namespace parlour {

void ImageFlashing::Describe(TypeBuilder<ImageFlashing, ScriptComponent>& type) {
  type.Field("image", &ImageFlashing::image, kSaved)
      .Field("isAdd", &ImageFlashing::isAdd, kSaved)
      .Field("flashingFrequency", &ImageFlashing::flashingFrequency, kSaved);
}

void ImageFlashing::Start() {
  if (!image) image = GetComponent<Image>();
  // If the image was not assigned, an OnEnable before this point had nothing to fade, so the alpha
  // is reset again here.
  SetAlpha(0);
}

void ImageFlashing::Update() {
  if (!image) return;
  const float alpha = image->GetColor().a;
  // Between the two limits the direction is kept: at 0.5 it goes on as before, at 0.995 it turns
  // down and at 0.005 up. The margins matter because a step seldom lands on exactly 0 or 1.
  isAdd = alpha <= 0.01f || (alpha < 0.99f && isAdd);
  const float change = GameTime::Delta() * flashingFrequency;
  SetAlpha(isAdd ? alpha + change : alpha - change);
}

void ImageFlashing::SetAlpha(float alpha) {
  if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

void ImageReverseActive::Describe(TypeBuilder<ImageReverseActive, ScriptComponent>& type) {
  type.Method("SetReverseActive", &ImageReverseActive::SetReverseActive).Names("toggleState");
}

void ImageReverseActive::SetReverseActive(bool toggleState) {
  // A toggle may report before this has woken.
  if (!mImage) mImage = GetComponent<Image>();
  if (!mImage) throw Error("{} has no image component", Owner().Name());
  mImage->SetEnabled(!toggleState);
}

void SimpleAnimControl::Describe(TypeBuilder<SimpleAnimControl, ScriptComponent>& type) {
  type.Field("childcount", &SimpleAnimControl::childcount, kSaved)
      .Field("play", &SimpleAnimControl::play, kSaved)
      .Field("animObj", &SimpleAnimControl::animObj, kSaved)
      .Field("timer", &SimpleAnimControl::timer, kSaved)
      .Field("rate", &SimpleAnimControl::rate, kSaved)
      .Field("delay", &SimpleAnimControl::delay, kSaved)
      .Field("start", &SimpleAnimControl::start, kSaved)
      .Field("count", &SimpleAnimControl::count, kSaved)
      .Field("control", &SimpleAnimControl::control, kSaved);
}

void SimpleAnimControl::Start() {
  childcount = GetTransform().ChildCount();
  animObj.clear();
  for (int number = 1; number <= childcount; ++number) {
    const Transform* child = GetTransform().Find(std::to_string(number));
    if (!child) Log::Error("{} has no child \"{}\"", Owner().Name(), number);
    // A missing child still takes its place as null, so that child "3" is at index 2 whatever else
    // is absent. SetShown passes over it.
    animObj.emplace_back(child ? &child->Owner() : nullptr);
  }
}

void SimpleAnimControl::Update() {
  if (delay > 0) {
    start += GameTime::Delta();
    if (start < delay) return;
    delay = 0;
  }
  if (!play) return;
  // The excess is dropped at each step: with a rate of 0.3 and frames of 0.25 seconds, a step
  // comes on every second frame.
  if (timer > rate) {
    timer = 0;
    Step();
  }
  timer += GameTime::Delta();
}

void SimpleAnimControl::Step() {
  count = std::max(count, 0);
  // With three children, three steps show indices 0, 1 and 2, and the fourth hides them all and
  // starts over.
  if (count < std::ssize(animObj)) return SetShown(count++, true);
  for (size_t i = 0; i < animObj.size(); ++i) SetShown(i, false);
  count = 0;
  if (control) SetShown(0, true);
}

void SimpleAnimControl::SetShown(size_t index, bool shown) {
  if (index < animObj.size() && animObj[index]) animObj[index]->SetActive(shown);
}

}  // namespace parlour
