#pragma once

#include <map>

#include "base/signal.h"
#include "platform/gui/events/pointer_tracker.h"

namespace parlour {

class World;

/// Turns the frame's input into UI events, and keeps the selected object, which gets the keys. One exists at a time,
/// made after the InputSystem; no scene has to hold anything for it.
class EventSystem {
  PARLOUR_STATIC_CLASS(EventSystem, "Engine.EventSystems.EventSystem");

  explicit EventSystem(World& world);
  ~EventSystem();

  static SceneObject* Selected();
  /// Sends deselect, then select. A deselect handler that selects something else has the last word.
  static void SetSelected(SceneObject* object);

  /// How many pixels a pointer moves before a drag begins.
  static float DragThreshold();
  static void SetDragThreshold(float pixels);
  /// Switching it off cancels the gestures under way, and no events are sent until it is on again.
  static bool Enabled();
  static void SetEnabled(bool enabled);
  /// Whether the mouse or any finger is over something that takes pointer hits.
  static bool IsPointerOverObject();

 private:
  struct LastPress {
    int pointerId = 0;
    Vector2 position{0};
    float time = 0;
    int count = 0;
  };

  void Step();
  void StepMouse();
  void StepContact(const Contact& contact);
  void StepKeys();
  void CancelPointers();
  PointerTracker& TrackerOf(const Contact& contact);
  int CountPress(const Contact& contact);

  /// By the contact's id. The left mouse button's stays between presses, and does the hovering.
  std::map<int, PointerTracker> _trackers;
  LastPress _lastPress;
  Connection _frame;
};

}  // namespace parlour
