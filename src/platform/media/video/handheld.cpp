/*
 * Shows a movie on an overlay of its own, with a button for taps around a video player. The end,
 * an error, a tap or a new movie destroys the overlay, and the routine Attend notices that the
 * player is gone. It alone calls `onClosed`, so all these ways out meet there.
 */
#include "platform/media/video/handheld.h"

#include "base/log.h"
#include "platform/device/device_info.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/gui/controls/button.h"
#include "platform/media/video/video_player.h"
#include "platform/providers/overlay.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

Ref<SceneObject> currentMovie;

void FitToScreen(VideoPlayer& player) {
  const Vector2 size(player.Format().width, player.Format().height);
  // The maximum avoids dividing by the zero size of a player that is not prepared, whose picture
  // stays at zero. A 1920 by 1080 video on a 1080 by 2400 screen has scales 0.5625 and 2.22; the
  // smaller gives 1080 by 607.5.
  const Vector2 scale = Screen::Size() / glm::max(size, 1.0f);
  player.GetRectTransform().SetSizeDelta(size * std::min(scale.x, scale.y));
}

Routine Attend(Ref<SceneObject> movie, Ref<VideoPlayer> player, MovieMode mode, Action onClosed) {
  while (player && !(mode != MovieMode::Uninterrupted && Input::WasKeyPressed(KeyCode::Escape))) {
    FitToScreen(*player);
    co_await NextFrame();
  }
  // After the back key the movie still exists and is destroyed here.
  if (movie) movie->DestroyNow();
  onClosed();
}

}  // namespace

void Handheld::Describe(TypeBuilder<Handheld>& type) {
  type.Static("Vibrate", &DeviceInfo::Vibrate, Defaults(0.4f))
      .Names("seconds")
      .Static("PlayMovie", &PlayMovie, Defaults(Color::Black(), MovieMode::TapPauses, Action()))
      .Names("url, background, mode, onClosed");
}

void Handheld::PlayMovie(std::string url, Color background, MovieMode mode, Action onClosed) {
  if (url.empty()) throw Error("a movie needs a path or an address");
  // The old movie's own Attend still runs and reports its closing.
  if (currentMovie) currentMovie->DestroyNow();
  const Ref movie = currentMovie = &CreateOverlay("Movie", OverlayLevel::Page);
  movie->AddComponent<RawImage>().SetColor(background);
  SceneObject& picture = SceneObject::Create("Picture", &movie->GetTransform());
  picture.AddComponent<RawImage>();
  const Ref player = &picture.AddComponent<VideoPlayer>();

  movie->AddComponent<Button>().onClick->AddListener([=] {
    if (mode == MovieMode::TapCloses) movie->Destroy();
    if (mode == MovieMode::TapPauses) player->IsPlaying() ? player->Pause() : player->Play();
  });
  player->onEnded->AddListener([=](VideoPlayer&) { movie->Destroy(); });
  player->onError->AddListener([=](VideoPlayer&, std::string_view reason) {
    Log::Write(LogType::Error, reason);
    movie->Destroy();
  });
  // The listeners are added first, so that they hear whatever loading and playing bring.
  player->SetUrl(std::move(url));
  player->Play();
  World::Current().StartRoutine(Attend(movie, player, mode, std::move(onClosed)));
}

}  // namespace parlour
