#pragma once

#include "platform/device/input.h"
#include "platform/gui/events/graphic_raycaster.h"

namespace parlour {

/// Something that a handler can mark as dealt with.
class AbstractEventData : public Object {
  PARLOUR_CLASS(AbstractEventData, Object, "Engine.EventSystems.AbstractEventData");

  void Use() { used = true; }

  bool used = false;

 protected:
  AbstractEventData() = default;
};

/// What every UI event carries.
class EventData : public AbstractEventData {
  PARLOUR_CLASS(EventData, AbstractEventData, "Engine.EventSystems.EventData");
};

enum class MoveDirection { Left, Up, Right, Down, None };
PARLOUR_ENUM(MoveDirection, "Engine.EventSystems.MoveDirection", {"Left", Left}, {"Up", Up}, {"Right", Right},
             {"Down", Down}, {"None", None});

/// A step with the arrow keys.
class AxisEventData : public EventData {
  PARLOUR_CLASS(AxisEventData, EventData, "Engine.EventSystems.AxisEventData");

  explicit AxisEventData(MoveDirection direction = MoveDirection::None) : direction(direction) {}

  /// Of length 1, or zero.
  Vector2 MoveVector() const;

  MoveDirection direction;
};

/// The state of one finger or mouse button. The same object is handed to every event of a gesture, and changes.
class PointerEventData : public EventData {
  PARLOUR_CLASS(PointerEventData, EventData, "Engine.EventSystems.PointerEventData");

  /// A finger, or the left mouse button.
  bool IsPrimary() const { return button == MouseButton::Left; }
  /// The pointer in the rectangle's own space, seen through the camera of the press. Nothing when it misses its plane.
  std::optional<Vector2> PointIn(const RectTransform& rectangle) const;

  /// See Contact.
  int pointerId = Contact::IdOf(MouseButton::Left);
  MouseButton button = MouseButton::Left;
  Vector2 position{0};
  Vector2 delta{0};
  Vector2 pressPosition{0};
  Vector2 scrollDelta{0};
  /// Counts the presses that follow each other quickly on one spot: 2 for a double click.
  int clickCount = 0;
  /// The unscaled time of the press.
  float pressTime = 0;

  /// What is under the pointer now, and what was when it was pressed.
  PointerHit hit;
  PointerHit pressHit;
  /// The objects that took the press and that take the drag.
  Ref<SceneObject> pressedObject;
  Ref<SceneObject> draggedObject;
  bool dragging = false;
  /// Whether the release can still be a click.
  bool canClick = false;
  /// A handler of the potential drag clears this to have the drag begin with the first move.
  bool useDragThreshold = true;
};

}  // namespace parlour
