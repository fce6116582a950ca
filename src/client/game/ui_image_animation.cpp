/*
 * Plays a list of sprites as a film in an Image on the same object. Wake finds the image, Start
 * shows the first frame if autoPlay is set, and Update counts time and moves on through PlayNext.
 * Timer and scripts share Play, which shows a frame and then calls the handlers registered for it.
 * mCurFrame belongs to the timer alone: a Play or Stop for some other frame does not move it.
 */
#include "client/game/ui_image_animation.h"

#include <algorithm>

#include "base/log.h"

namespace parlour {

// Only the settings carry kSaved. The running state, such as mCurFrame and playing, is open to
// scripts but not marked as saved.
void UIImageAnimation::Describe(TypeBuilder<UIImageAnimation, ScriptComponent>& type) {
  type.Field("movieName", &UIImageAnimation::movieName, kSaved | kScript)
      .Field("autoPlay", &UIImageAnimation::autoPlay, kSaved | kScript)
      .Field("loop", &UIImageAnimation::loop, kSaved | kScript)
      .Field("sprites", &UIImageAnimation::sprites, kSaved | kScript)
      .Field("frameTime", &UIImageAnimation::frameTime, kSaved | kScript)
      .Field("mDelta", &UIImageAnimation::mDelta, kScript)
      .Field("mImageShowe", &UIImageAnimation::mImageShowe, kScript)
      .Field("mCurFrame", &UIImageAnimation::mCurFrame, kScript)
      .Field("playing", &UIImageAnimation::playing, kScript)
      .Field("mFramePlayerEvents", &UIImageAnimation::mFramePlayerEvents, kScript)
      .Names("frame")
      .Property("showerWidth", [](const UIImageAnimation& self) { return self.ShowerSize().x; })
      .Property("showerHeight", [](const UIImageAnimation& self) { return self.ShowerSize().y; })
      .Property("frameCount", &UIImageAnimation::frameCount)
      .Property("duration", &UIImageAnimation::duration)
      .Method("Play", &UIImageAnimation::Play)
      .Names("frame")
      .Method("Stop", &UIImageAnimation::Stop)
      .Names("frame")
      .Method("RegistMovieEvent", &UIImageAnimation::RegistMovieEvent)
      .Names("frame, handler(frame), replace")
      .Method("UnregistMovieEvent", &UIImageAnimation::UnregistMovieEvent)
      .Names("frame, handler(frame)");
}

// A frame past the end still sets the timer going but shows nothing and calls nobody; a negative
// one throws in Show.
void UIImageAnimation::Play(int frame) {
  playing = true;
  if (frame >= frameCount()) return;
  Show(frame);
  const auto found = mFramePlayerEvents.find(frame);
  if (found == mFramePlayerEvents.end()) return;
  // A handler may change the list.
  for (const FrameHandler& handler : std::vector(found->second)) handler(frame);
}

// Calls no handlers. The timer's place is kept, so a later Play goes on from there.
void UIImageAnimation::Stop(int frame) {
  playing = false;
  Show(frame);
}

// A handler registered twice for a frame is called twice. With replace, the frame's earlier
// handlers go first.
void UIImageAnimation::RegistMovieEvent(int frame, FrameHandler handler, bool replace) {
  std::vector<FrameHandler>& handlers = mFramePlayerEvents[frame];
  if (replace) handlers.clear();
  handlers.push_back(std::move(handler));
}

void UIImageAnimation::UnregistMovieEvent(int frame, FrameHandler handler) {
  const auto handlers = mFramePlayerEvents.find(frame);
  if (handlers == mFramePlayerEvents.end()) return;
  // Takes out the first match only, so a handler registered twice stays on once.
  if (const auto found = std::ranges::find(handlers->second, handler); found != handlers->second.end())
    handlers->second.erase(found);
}

void UIImageAnimation::Wake() {
  mImageShowe = GetComponent<Image>();
  if (!mImageShowe) Log::Error("{} has no image component", Owner().Name());
  if (movieName.empty()) movieName = "movieName";
}

void UIImageAnimation::Start() {
  if (autoPlay) PlayNext();
}

// With three sprites and autoPlay, Start shows 0 and the timer shows 1 and 2. After 2, mCurFrame
// is 3 and goes back to 0; without loop the component is then disabled. As playing stays true,
// enabling it again starts over from frame 0.
void UIImageAnimation::Update() {
  if (!playing) return;
  mDelta += GameTime::Delta();
  if (!(mDelta > frameTime)) return;
  mDelta = 0;
  PlayNext();
  if (mCurFrame < frameCount()) return;
  mCurFrame = 0;
  if (!loop) SetEnabled(false);
}

void UIImageAnimation::PlayNext() {
  Play(mCurFrame);
  mCurFrame = WrappingSum(mCurFrame, 1);
}

void UIImageAnimation::Show(int frame) {
  // The range is checked before the image, so a wrong frame throws even on an object without one.
  if (frame < 0 || frame >= frameCount()) throw Error("there is no frame {} among {} sprites", frame, frameCount());
  const Ref<Image> image = mImageShowe;
  if (!image) return;
  image->SetSprite(sprites[frame]);
  image->SetNativeSize();
}

Vector2 UIImageAnimation::ShowerSize() const {
  return mImageShowe ? mImageShowe->GetRectTransform().GetRect().Size() : Vector2(0);
}

}  // namespace parlour
