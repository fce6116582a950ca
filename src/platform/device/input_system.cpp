#include "platform/device/input_system.h"

#include <SDL.h>

#include <algorithm>

#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/device/text_entry.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

KeyCode KeyOf(SDL_Keycode key) {
  using enum KeyCode;
  if (key >= 0 && key <= SDLK_DELETE) return static_cast<KeyCode>(key);
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(F1) + key - SDLK_F1);
  switch (key) {
    case SDLK_KP_ENTER: return Return;
    case SDLK_AC_BACK: return Escape;
    case SDLK_UP: return Up;
    case SDLK_DOWN: return Down;
    case SDLK_LEFT: return Left;
    case SDLK_RIGHT: return Right;
    case SDLK_HOME: return Home;
    case SDLK_END: return End;
    case SDLK_PAGEUP: return PageUp;
    case SDLK_PAGEDOWN: return PageDown;
    case SDLK_INSERT: return Insert;
    case SDLK_MENU: return Menu;
    case SDLK_LSHIFT: return LeftShift;
    case SDLK_RSHIFT: return RightShift;
    case SDLK_LCTRL: return LeftControl;
    case SDLK_RCTRL: return RightControl;
    case SDLK_LALT: return LeftAlt;
    case SDLK_RALT: return RightAlt;
    default: return None;
  }
}

/// From shares of the window, counted from its upper left.
Vector2 ScreenPoint(Vector2 share) { return Vector2(share.x, 1 - share.y) * Screen::Size(); }

/// The middle of the window's pixel.
Vector2 ScreenPoint(Uint32 windowId, int x, int y) {
  glm::ivec2 size(Screen::Size());
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
  return ScreenPoint((Vector2(x, y) + 0.5f) / Vector2(glm::max(size, 1)));
}

void TranslateButton(const SDL_MouseButtonEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                             : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                : MouseButton::Middle;
  InputFeed::MoveMouse(ScreenPoint(event.windowID, event.x, event.y));
  event.state == SDL_PRESSED ? InputFeed::PressMouse(button) : InputFeed::ReleaseMouse(button);
}

void TranslateKey(const SDL_KeyboardEvent& event) {
  const KeyCode key = KeyOf(event.keysym.sym);
  if (key != KeyCode::None) event.state == SDL_PRESSED ? InputFeed::PressKey(key) : InputFeed::ReleaseKey(key);
}

}  // namespace

InputSystem::InputSystem(World& world, Signal<const SDL_Event&>* windowEvents)
    : _frame(world.On(FramePhase::Input).Connect(&InputFeed::BeginFrame)) {
  if (!windowEvents) return;
  _events = windowEvents->Connect([this](const SDL_Event& event) { Translate(event); });
  // Otherwise a composition is cut off at 32 bytes.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // SDL begins with it on, and an input method would then swallow the keys.
  TextEntry::End();
}

InputSystem::~InputSystem() { InputFeed::Reset(); }

void InputSystem::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return InputFeed::MoveMouse(ScreenPoint(event.motion.windowID, event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateButton(event.button);
    case SDL_MOUSEWHEEL: return InputFeed::TurnWheel({-event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::TypeText(event.text.text);
    case SDL_TEXTEDITING: return InputFeed::Compose(event.edit.text);
    case SDL_TEXTEDITING_EXT: InputFeed::Compose(event.editExt.text); return SDL_free(event.editExt.text);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) InputFeed::LeaveWindow();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _fingers.clear();
        InputFeed::Cancel();
      }
      return;
  }
}

void InputSystem::TranslateFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  auto slot = std::ranges::find(_fingers, std::optional<int64_t>(touch.fingerId));
  if (slot == _fingers.end()) {
    if (event.type != SDL_FINGERDOWN) return;
    slot = std::ranges::find(_fingers, std::optional<int64_t>());
    if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    *slot = touch.fingerId;
  }
  const int finger = static_cast<int>(slot - _fingers.begin());
  InputFeed::PlaceFinger(finger, ScreenPoint({touch.x, touch.y}));
  if (event.type == SDL_FINGERUP) {
    InputFeed::LiftFinger(finger);
    slot->reset();
  }
}

}  // namespace parlour
