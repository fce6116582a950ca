#pragma once

#include "platform/device/key_code.h"

namespace parlour {

enum class MouseButton { Left, Right, Middle };
PARLOUR_ENUM(MouseButton, "Engine.MouseButton", {"Left", Left}, {"Right", Right}, {"Middle", Middle});
inline constexpr size_t kMouseButtonCount = 3;

enum class TouchPhase { Began, Moved, Resting, Ended, Cancelled };
PARLOUR_ENUM(TouchPhase, "Engine.TouchPhase", {"Began", Began}, {"Moved", Moved}, {"Resting", Resting},
             {"Ended", Ended}, {"Cancelled", Cancelled});

/// A finger, or a mouse button, from the frame in which it goes down to the one in which it comes up. It never does
/// both in one frame.
struct Contact {
  /// The mouse's buttons count down from -1.
  static constexpr int IdOf(MouseButton button) { return -1 - static_cast<int>(button); }

  bool IsFinger() const { return id >= 0; }
  /// A finger counts as the left button.
  MouseButton Button() const { return IsFinger() ? MouseButton::Left : static_cast<MouseButton>(-1 - id); }
  bool IsHeld() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }

  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{0};
  /// Since the last frame.
  Vector2 delta{0};
};

/// A contact as it was in one frame, for scripts.
class Touch : public Object, public Contact {
  PARLOUR_CLASS(Touch, Object, "Engine.Touch");

  explicit Touch(const Contact& contact) : Contact(contact) {}
};

/// A key going down or repeating, or else a piece of typed text.
struct Keystroke {
  KeyCode key = KeyCode::None;
  bool shift = false;
  bool control = false;
  std::string text;
};

/// What the user does in this frame. Positions are screen points.
///
/// The mouse and the touch screen stand in for each other: the first finger is also the mouse with its left button,
/// and while no finger is down the left button is also touch 0.
class Input {
  PARLOUR_STATIC_CLASS(Input, "Engine.Input");

  static Vector2 MousePosition();
  static bool IsMouseHeld(MouseButton button = MouseButton::Left);
  static bool WasMousePressed(MouseButton button = MouseButton::Left);
  static bool WasMouseReleased(MouseButton button = MouseButton::Left);
  /// In notches; y is above 0 when the wheel is turned forward.
  static Vector2 Wheel();

  static int TouchCount();
  /// In the order in which they began. Throws when there is no such touch.
  static Contact GetTouch(int index);

  static bool IsKeyHeld(KeyCode key);
  static bool WasKeyPressed(KeyCode key);
  static bool WasKeyReleased(KeyCode key);
  static std::string TypedText();
  /// What the input method has gathered but not yet committed.
  static const std::string& Composition();

  // These three tell things as they are, with nothing standing in. The spans last until the next frame begins.
  static std::span<const Contact> Contacts();
  static std::span<const Keystroke> Keystrokes();
  /// Nothing while the mouse is outside the window.
  static std::optional<Vector2> HoverPosition();
};

/// Where input comes in, from the window or from a script or a test that plays the user.
///
/// What is fed takes effect in order from the next frame on. A frame takes as much as it can show: a press and its
/// release get a frame each however close together they come, so that no click is lost or misplaced.
class InputFeed {
  PARLOUR_STATIC_CLASS(InputFeed, "Engine.InputFeed");

  static void MoveMouse(Vector2 position);
  static void PressMouse(MouseButton button = MouseButton::Left);
  static void ReleaseMouse(MouseButton button = MouseButton::Left);
  static void TurnWheel(Vector2 notches);
  static void LeaveWindow();

  /// Puts the finger down, or moves it when it is down already. `finger` is any number from 0 up.
  static void PlaceFinger(int finger, Vector2 position);
  static void LiftFinger(int finger);

  /// Pressing a key that is held repeats it.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  /// Ends the composition.
  static void TypeText(std::string_view text);
  static void Compose(std::string_view text);

  /// Lets go of everything without a click, as when the app loses the focus.
  static void Cancel();
  /// Whether everything fed has taken effect.
  static bool IsDrained();

 private:
  friend class InputSystem;

  static void BeginFrame();
  static void Reset();
};

}  // namespace parlour
