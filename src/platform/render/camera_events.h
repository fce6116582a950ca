#pragma once

#include "platform/meta/event.h"

namespace parlour {

/// Raised with each camera around its drawing, except for the drawing that their own listeners cause.
struct CameraEvents {
  static EventBase& BeforeDraw();
  static EventBase& AfterDraw();
  static void Raise(EventBase& event, Object& camera);
};

}  // namespace parlour
