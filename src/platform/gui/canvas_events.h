#pragma once

#include "platform/meta/event.h"

namespace parlour {

/// Raised once a frame, just before layouts and meshes are rebuilt.
inline PlainEvent& CanvasesWillRender() {
  static const auto event = New<PlainEvent>();
  return *event;
}

}  // namespace parlour
