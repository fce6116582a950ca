/*
 * Steps a frame index with game time and shows the sprite at that index on the object's image.
 * Update first lets Wait hold frame 0, then checks the frame timer, then calls Advance, which
 * moves the index and reports whether the play goes on. At the end the saved event is raised
 * before the action.
 */
#include "client/ui/ui_sprite_animation.h"

#include <random>

namespace parlour {

void UISpriteAnimation::Describe(TypeBuilder<UISpriteAnimation, ScriptComponent>& type) {
  type.Field("SpriteFrames", &Self::SpriteFrames, kSaved)
      .Field("FPS", &Self::FPS, kSaved)
      .Field("AutoPlay", &Self::AutoPlay, kSaved)
      .Field("FrameSetNativeSize", &Self::FrameSetNativeSize, kSaved)
      .Field("Loop", &Self::Loop, kSaved)
      .Field("LoopCount", &Self::LoopCount, kSaved)
      .Field("delay", &Self::delay, kSaved)
      .Field("delayRandom", &Self::delayRandom, kSaved)
      .Field("delayRandomRange", &Self::delayRandomRange, kSaved)
      .Field("OnEventComplete", &Self::OnEventComplete, kSaved)
      .Method("Play", &Self::Play, kWiredOnly)
      .Method("PlayReverse", &Self::PlayReverse, kWiredOnly)
      .Method("Pause", &Self::Pause, kWiredOnly)
      .Method("Resume", &Self::Resume, kWiredOnly)
      .Method("Stop", &Self::Stop, kWiredOnly)
      .Method("Rewind", &Self::Rewind, kWiredOnly)
      .Method("SetSprite", &Self::SetSprite, kWiredOnly)
      .Names("frame");
}

void UISpriteAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
}

void UISpriteAnimation::Stop() {
  SetSprite(mCurFrame = 0);
  mLoopCount = LoopCount;
  IsPlaying = false;
}

void UISpriteAnimation::Rewind() {
  Stop();
  Play();
}

void UISpriteAnimation::SetSprite(int frame) {
  if (!ImageSource || frame < 0 || frame >= FrameCount()) return;
  ImageSource->SetSprite(SpriteFrames[frame]);
  if (FrameSetNativeSize) ImageSource->SetNativeSize();
}

void UISpriteAnimation::Start() {
  mLoopCount = LoopCount;
  mDelay = delay;
  IsPlaying = false;
  if (AutoPlay) Play();
}

void UISpriteAnimation::Update() {
  if (!IsPlaying || SpriteFrames.empty()) return;
  mDelta += GameTime::Delta();
  // At 5 FPS a sprite stays for 0.2 seconds. The timer also runs during the wait, so after a wait
  // longer than that the next sprite follows at once.
  if (Wait() || !(mDelta > 1 / FPS)) return;
  // Time left over is dropped, so one Update advances by one frame at most, even after a long
  // hitch.
  mDelta = 0;
  if (Advance()) return SetSprite(mCurFrame);
  // Last, so that a play ends stopped whatever its listeners did, also when one of them fails.
  try {
    if (OnEventComplete) OnEventComplete->Invoke();
    OnActionComplete();
  } catch (...) {
    IsPlaying = false;
    throw;
  }
  IsPlaying = false;
}

bool UISpriteAnimation::Wait() {
  if (delay <= 0 || mCurFrame != 0) return false;
  static std::minstd_rand random(std::random_device{}());
  // The random part is drawn once, when a wait begins. It is added to mDelay and not to the last
  // delay, or the waits would grow: 2 seconds with a range of 10 stays between 2 and 12.
  if (delayRandom && mDelayDelta == 0)
    delay = mDelay + delayRandomRange * std::uniform_real_distribution<float>()(random);
  mDelayDelta += GameTime::Delta();
  if (mDelayDelta < delay) return true;
  mDelayDelta = 0;
  return false;
}

// With a count of 3 the passes leave 2, 1 and 0, and the third ends the play. A negative count is
// never lowered, so it never reaches 0. A spent count stays 0, so a later Play gets a single pass
// unless Stop or Rewind refills it.
bool UISpriteAnimation::Advance() {
  mCurFrame += Foward ? 1 : -1;
  if (Foward ? mCurFrame < FrameCount() : mCurFrame >= 0) return true;
  if (!Loop) return false;
  mCurFrame = Foward ? 0 : FrameCount() - 1;
  if (mLoopCount > 0) --mLoopCount;
  return mLoopCount != 0;
}

}  // namespace parlour
