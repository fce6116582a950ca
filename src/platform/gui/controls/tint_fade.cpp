#include "platform/gui/controls/tint_fade.h"

#include "platform/scene/world.h"

namespace parlour {
namespace {

Routine Fade(Ref<Graphic> graphic, Color to, float seconds) {
  const Color from = graphic->Tint();
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    if (!graphic) co_return;
    elapsed += GameTime::UnscaledDelta();
    graphic->SetTint(elapsed < seconds ? Lerp(from, to, elapsed / seconds) : to);
  }
}

}  // namespace

void TintFade::To(Graphic* graphic, Color tint, float seconds) {
  if (const auto running = std::exchange(_routine, nullptr)) running->Stop();
  if (!graphic || graphic->Tint() == tint) return;
  if (seconds > 0) {
    _routine = World::Current().StartRoutine(Fade(graphic, tint, seconds));
  } else {
    graphic->SetTint(tint);
  }
}

}  // namespace parlour
