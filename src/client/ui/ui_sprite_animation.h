#pragma once

#include "platform/gui/image.h"
#include "platform/meta/event.h"

namespace parlour {

/// Plays sprites, one after the other, on the image of its object.
class UISpriteAnimation final : public ScriptComponent {
  PARLOUR_CLASS(UISpriteAnimation, ScriptComponent, "UISpriteAnimation");

  // These go on from the frame at which it stands, even when that is beyond either end.
  void Play() { IsPlaying = Foward = true; }
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  // These two go back to the first frame and the full count of plays.
  void Stop();
  void Rewind();

  /// A frame that it does not have is not shown.
  void SetSprite(int frame);
  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

  std::vector<Ref<Sprite>> SpriteFrames;
  float FPS = 5;
  bool AutoPlay = false;
  bool FrameSetNativeSize = false;
  bool Loop = false;
  /// How often a loop plays: 0 counts as 1, and a negative count is endless.
  int LoopCount = -1;
  /// The wait at frame 0 of every cycle.
  float delay = -1;
  /// Adds up to `delayRandomRange` seconds to each wait.
  bool delayRandom = false;
  float delayRandomRange = 10;
  Ref<PlainEvent> OnEventComplete = New<PlainEvent>();
  Action OnActionComplete;
  bool IsPlaying = false;
  bool Foward = true;

 private:
  void Wake() override { ImageSource = GetComponent<Image>(); }
  void Start() override;
  void Update() override;

  /// Whether the wait at frame 0 goes on.
  bool Wait();
  /// False when the play has run out.
  bool Advance();

  Ref<Image> ImageSource;
  int mCurFrame = 0;
  float mDelta = 0;
  int mLoopCount = -1;
  float mDelayDelta = 0;
  /// `delay` as it was at the start.
  float mDelay = -1;
};

}  // namespace parlour
