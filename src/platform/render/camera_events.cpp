/*
 * Keeps one event for before and one for after a camera's drawing, each made at first use.
 */
#include "platform/render/camera_events.h"

namespace parlour {

EventBase& CameraEvents::BeforeDraw() {
  static const auto event = New<Event<Object&>>();
  return *event;
}

EventBase& CameraEvents::AfterDraw() {
  static const auto event = New<Event<Object&>>();
  return *event;
}

void CameraEvents::Raise(EventBase& event, Object& camera) {
  static bool isRaising = false;
  // Both events share the flag, so a handler that causes another draw raises neither again. An
  // empty event leaves it untouched.
  if (event.IsEmpty() || std::exchange(isRaising, true)) return;
  event.RaiseGuarded(std::array{Box(camera)});
  isRaising = false;
}

}  // namespace parlour
