#pragma once

#include <map>

#include "platform/gui/image.h"

namespace parlour {

/// Shows its sprites in turn in the image on its object. Without `loop` it switches itself off after the last.
class UIImageAnimation final : public ScriptComponent {
  PARLOUR_CLASS(UIImageAnimation, ScriptComponent, "UIImageAnimation");

  using FrameHandler = Callback<void(int)>;

  /// Starts the timer, whose next frame stays as it is. Shows the frame and calls its handlers, when there is one.
  void Play(int frame);
  void Stop(int frame);
  void RegistMovieEvent(int frame, FrameHandler handler, bool replace);
  void UnregistMovieEvent(int frame, FrameHandler handler);

  int frameCount() const { return static_cast<int>(sprites.size()); }
  float duration() const { return frameTime * static_cast<float>(sprites.size()); }

  std::string movieName;
  bool autoPlay = false;
  bool loop = false;
  std::vector<Ref<Sprite>> sprites;
  float frameTime = 0.05f;

 private:
  void Wake() override;
  void Start() override;
  void Update() override;
  void PlayNext();
  void Show(int frame);
  Vector2 ShowerSize() const;

  float mDelta = 0;
  Ref<Image> mImageShowe;
  /// The next that the timer shows.
  int mCurFrame = 0;
  bool playing = false;
  std::map<int, std::vector<FrameHandler>> mFramePlayerEvents;
};

}  // namespace parlour
