/*
 * Follows one pointer through a gesture and sends the matching events to the objects concerned.
 * Locate has to come first in a frame, since Hover, Press, Drag and Release all work from the hit,
 * position and delta that it leaves in the shared event data. Press picks the objects that may be
 * clicked or dragged, Drag and Release act on those, and Release clears them.
 */
#include "platform/gui/events/pointer_tracker.h"

#include <algorithm>

#include "platform/gui/events/event_handlers.h"
#include "platform/gui/events/event_system.h"
#include "platform/scene/game_time.h"

namespace parlour {

PointerTracker::PointerTracker(const Contact& contact) {
  _data->pointerId = contact.id;
  _data->button = contact.Button();
  _data->position = contact.position;
}

void PointerTracker::Locate(std::optional<Vector2> position) {
  PointerEventData& event = Data();
  event.used = false;
  event.scrollDelta = Vector2(0);
  // Worked out before the position is overwritten: going from (10, 10) to (14, 10) gives (4, 0).
  // Without a position the old one stays and the delta is zero.
  event.delta = position.value_or(event.position) - event.position;
  event.position = position.value_or(event.position);
  event.hit = position ? GraphicRaycaster::CastFirst(*position) : PointerHit();
}

void PointerTracker::Hover() {
  std::vector<Ref<SceneObject>> hovered;
  if (SceneObject* object = Data().hit.object.Get()) {
    for (Transform* node = &object->GetTransform(); node; node = node->Parent()) hovered.push_back(&node->Owner());
  }
  // Stored before any event goes out, and the loops below use local lists, so a handler cannot
  // upset them. Moving between two buttons of one panel tells only the buttons, as the panel is in
  // both lists.
  const auto before = std::exchange(_hovered, hovered);
  const auto tell = [&](const auto& objects, const auto& except, auto method) {
    for (const auto& object : objects) {
      if (std::find(except.begin(), except.end(), object) == except.end()) SendEvent(object.Get(), method, Data());
    }
  };
  tell(before, hovered, &PointerExitHandler::OnPointerExit);
  tell(hovered, before, &PointerEnterHandler::OnPointerEnter);
}

void PointerTracker::Press(int clickCount) {
  PointerEventData& event = Data();
  event.delta = Vector2(0);
  event.pressPosition = event.position;
  event.pressHit = event.hit;
  event.pressTime = GameTime::Unscaled();
  event.clickCount = clickCount;
  event.canClick = event.useDragThreshold = true;

  SceneObject* object = event.hit.object.Get();
  // Done before the down event, so that a handler that selects its object on the press is not
  // undone.
  if (FindHandler<SelectHandler>(object) != EventSystem::Selected()) EventSystem::SetSelected(nullptr);

  _clickTarget = FindHandler<PointerClickHandler>(object);
  SceneObject* pressed = FindHandler<PointerDownHandler>(object);
  // An object that takes clicks but not presses still counts as the pressed one.
  event.pressedObject = pressed ? pressed : _clickTarget.Get();
  SendEvent(pressed, &PointerDownHandler::OnPointerDown, event);

  event.draggedObject = FindHandler<DragHandler>(object);
  SendEvent(event.draggedObject.Get(), &PotentialDragHandler::OnInitializePotentialDrag, event);
}

void PointerTracker::Drag(float threshold) {
  PointerEventData& event = Data();
  if (!event.draggedObject || event.delta == Vector2(0)) return;
  if (!event.dragging) {
    // Measured from where the press began, not from the last frame. With a threshold of 10, two
    // moves of 6 the same way wait at 6 and start at 12.
    if (event.useDragThreshold && glm::distance(event.position, event.pressPosition) < threshold) return;
    event.dragging = true;
    SendEvent(event.draggedObject.Get(), &BeginDragHandler::OnBeginDrag, event);
  }
  // A button in a list is let go when the list starts to move.
  if (_clickTarget != event.draggedObject) event.canClick = false;
  if (event.pressedObject != event.draggedObject) {
    SendEvent(event.pressedObject.Get(), &PointerUpHandler::OnPointerUp, event);
    // Cleared so that Release does not send it a second up event.
    event.pressedObject = nullptr;
  }
  SendEvent(event.draggedObject.Get(), &DragHandler::OnDrag, event);
}

void PointerTracker::Release() {
  PointerEventData& event = Data();
  SendEvent(event.pressedObject.Get(), &PointerUpHandler::OnPointerUp, event);
  // A click needs the same handler under the pointer now as at the press.
  if (event.canClick && _clickTarget == FindHandler<PointerClickHandler>(event.hit.object.Get())) {
    SendEvent(_clickTarget.Get(), &PointerClickHandler::OnPointerClick, event);
  }
  if (event.dragging) {
    // The drop goes out before the end of the drag, and both before the fields are cleared, so
    // their handlers can still read draggedObject.
    if (event.draggedObject) SendEventUpwards(event.hit.object.Get(), &DropHandler::OnDrop, event);
    SendEvent(event.draggedObject.Get(), &EndDragHandler::OnEndDrag, event);
  }
  event.pressedObject = event.draggedObject = _clickTarget = nullptr;
  event.canClick = event.dragging = false;
}

void PointerTracker::Cancel() {
  // With nothing under the pointer, no click target matches and the drop has no receiver, yet the
  // up and end-drag events still go out.
  Locate(std::nullopt);
  Release();
}

}  // namespace parlour
