#include "platform/gui/events/event_data.h"

#include "platform/gui/screen_points.h"
#include "platform/render/camera.h"

namespace parlour {

void AbstractEventData::Describe(TypeBuilder<AbstractEventData, Object>& type) {
  type.Field("used", &AbstractEventData::used, kScript).Method("Use", &AbstractEventData::Use);
}

void EventData::Describe(TypeBuilder<EventData, AbstractEventData>& type) { type.Constructor<>(); }

void AxisEventData::Describe(TypeBuilder<AxisEventData, EventData>& type) {
  type.Constructor<MoveDirection>()
      .Names("direction")
      .Field("direction", &AxisEventData::direction, kScript)
      .Property("moveVector", &AxisEventData::MoveVector);
}

Vector2 AxisEventData::MoveVector() const {
  using enum MoveDirection;
  return {(direction == Right) - (direction == Left), (direction == Up) - (direction == Down)};
}

void PointerEventData::Describe(TypeBuilder<PointerEventData, EventData>& type) {
  type.Constructor<>()
      .Field("pointerId", &Self::pointerId, kScript)
      .Field("button", &Self::button, kScript)
      .Field("position", &Self::position, kScript)
      .Field("delta", &Self::delta, kScript)
      .Field("pressPosition", &Self::pressPosition, kScript)
      .Field("scrollDelta", &Self::scrollDelta, kScript)
      .Field("clickCount", &Self::clickCount, kScript)
      .Field("pressTime", &Self::pressTime, kScript)
      .Field("pressedObject", &Self::pressedObject, kScript)
      .Field("draggedObject", &Self::draggedObject, kScript)
      .Field("dragging", &Self::dragging, kScript)
      .Field("canClick", &Self::canClick, kScript)
      .Field("useDragThreshold", &Self::useDragThreshold, kScript)
      .Property("hitObject", [](const Self& self) { return self.hit.object; })
      .Property("hitCamera", [](const Self& self) { return self.hit.camera; })
      .Property("hitPoint", [](const Self& self) { return self.hit.worldPoint; })
      .Property("pressHitObject", [](const Self& self) { return self.pressHit.object; })
      .Property("pressCamera", [](const Self& self) { return self.pressHit.camera; })
      .Method("PointIn", &Self::PointIn)
      .Names("rectangle");
}

std::optional<Vector2> PointerEventData::PointIn(const RectTransform& rectangle) const {
  return ScreenPoints::ToLocal(rectangle, position, pressHit.camera.Get());
}

}  // namespace parlour
