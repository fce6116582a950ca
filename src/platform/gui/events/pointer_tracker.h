#pragma once

#include "platform/gui/events/event_data.h"

namespace parlour {

/// Turns what one finger or mouse button does into UI events.
class PointerTracker {
 public:
  explicit PointerTracker(const Contact& contact);

  PointerEventData& Data() const { return *_data; }

  /// Begins the pointer's frame: finds what lies under it. With no position it is over nothing.
  void Locate(std::optional<Vector2> position);
  /// Sends exit and enter for what the pointer has left and reached.
  void Hover();
  void Press(int clickCount);
  void Drag(float threshold);
  void Release();
  /// Ends the gesture without a click or a drop.
  void Cancel();

 private:
  Ref<PointerEventData> _data = New<PointerEventData>();
  /// The object under the pointer, then its ancestors.
  std::vector<Ref<SceneObject>> _hovered;
  Ref<SceneObject> _clickTarget;
};

}  // namespace parlour
