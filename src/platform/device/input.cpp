#include "platform/device/input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "base/utf.h"

namespace parlour {
namespace {

/// What lasts for one frame.
struct Happenings {
  Vector2 wheel{0};
  std::set<KeyCode> pressedKeys;
  std::set<KeyCode> releasedKeys;
  std::vector<Keystroke> keystrokes;
  /// A contact began or ended, which may move the selection: whatever follows is left for the next frame.
  bool closed = false;
};

struct State {
  std::deque<std::function<bool()>> queue;
  std::vector<Contact> contacts;
  Vector2 mouse{0};
  bool mouseInside = false;
  /// Where the mouse or the first finger last was.
  Vector2 pointer{0};
  std::set<KeyCode> heldKeys;
  std::string composition;
  Happenings frame;
} state;

/// `change` answers false, having done nothing, when it has to wait for the next frame.
void QueueAttempt(std::function<bool()> change) { state.queue.push_back(std::move(change)); }

void Queue(std::function<void()> change) {
  QueueAttempt([change = std::move(change)] {
    if (state.frame.closed) return false;
    change();
    return true;
  });
}

Vector2 Checked(Vector2 vector) {
  if (!std::isfinite(vector.x) || !std::isfinite(vector.y)) throw Error("input must be a finite number");
  return vector;
}

int CheckedId(MouseButton button) {
  CheckIndex(static_cast<int>(button), kMouseButtonCount);
  return Contact::IdOf(button);
}

int CheckedId(int finger) {
  if (finger < 0) throw Error("fingers are numbered from 0");
  return finger;
}

Contact* FindContact(int id) {
  const auto found = std::ranges::find(state.contacts, id, &Contact::id);
  return found == state.contacts.end() ? nullptr : &*found;
}

const Contact* FirstFinger() {
  const auto found = std::ranges::find_if(state.contacts, &Contact::IsFinger);
  return found == state.contacts.end() ? nullptr : &*found;
}

const Contact* ContactActingAs(MouseButton button) {
  const Contact* contact = FindContact(CheckedId(button));
  return !contact && button == MouseButton::Left ? FirstFinger() : contact;
}

bool HasSettled(const Contact& contact) { return contact.IsHeld() && contact.phase != TouchPhase::Began; }

void Move(Contact& contact, Vector2 position) {
  if (position == contact.position) return;
  contact.delta += position - std::exchange(contact.position, position);
  contact.phase = TouchPhase::Moved;
}

bool Begin(int id, Vector2 position) {
  if (const Contact* contact = FindContact(id)) return contact->IsHeld();
  if (!state.frame.keystrokes.empty()) return false;
  state.contacts.push_back({.id = id, .position = position});
  state.frame.closed = true;
  return true;
}

bool End(int id) {
  Contact* contact = FindContact(id);
  if (!contact || !contact->IsHeld()) return true;
  // The last move gets a frame of its own, or a quick swipe would count as a click.
  if (contact->phase != TouchPhase::Resting || !state.frame.keystrokes.empty()) return false;
  contact->phase = TouchPhase::Ended;
  state.frame.closed = true;
  return true;
}

}  // namespace

void Touch::Describe(TypeBuilder<Touch, Object>& type) {
  type.Property("id", [](const Touch& self) { return self.id; })
      .Property("phase", [](const Touch& self) { return self.phase; })
      .Property("position", [](const Touch& self) { return self.position; })
      .Property("delta", [](const Touch& self) { return self.delta; });
}

void Input::Describe(TypeBuilder<Input>& type) {
  type.StaticProperty("mousePosition", &MousePosition)
      .Static("IsMouseHeld", &IsMouseHeld, Defaults(MouseButton::Left))
      .Names("button")
      .Static("WasMousePressed", &WasMousePressed, Defaults(MouseButton::Left))
      .Names("button")
      .Static("WasMouseReleased", &WasMouseReleased, Defaults(MouseButton::Left))
      .Names("button")
      .StaticProperty("wheel", &Wheel)
      .StaticProperty("touchCount", &TouchCount)
      .Static("GetTouch", [](int index) { return New<Touch>(GetTouch(index)); })
      .Names("index")
      .Static("IsKeyHeld", &IsKeyHeld)
      .Names("key")
      .Static("WasKeyPressed", &WasKeyPressed)
      .Names("key")
      .Static("WasKeyReleased", &WasKeyReleased)
      .Names("key")
      .StaticProperty("typedText", &TypedText)
      .StaticProperty("composition", &Composition);
}

Vector2 Input::MousePosition() { return state.pointer; }

bool Input::IsMouseHeld(MouseButton button) {
  const Contact* contact = ContactActingAs(button);
  return contact && contact->IsHeld();
}

bool Input::WasMousePressed(MouseButton button) {
  const Contact* contact = ContactActingAs(button);
  return contact && contact->phase == TouchPhase::Began;
}

bool Input::WasMouseReleased(MouseButton button) {
  const Contact* contact = ContactActingAs(button);
  return contact && !contact->IsHeld();
}

Vector2 Input::Wheel() { return state.frame.wheel; }

int Input::TouchCount() {
  const auto fingers = std::ranges::count_if(state.contacts, &Contact::IsFinger);
  return fingers > 0 ? static_cast<int>(fingers) : ContactActingAs(MouseButton::Left) != nullptr;
}

Contact Input::GetTouch(int index) {
  CheckIndex(index, TouchCount());
  for (const Contact& contact : state.contacts) {
    if (contact.IsFinger() && index-- == 0) return contact;
  }
  Contact mouse = *ContactActingAs(MouseButton::Left);
  mouse.id = 0;
  return mouse;
}

bool Input::IsKeyHeld(KeyCode key) { return state.heldKeys.contains(key); }
bool Input::WasKeyPressed(KeyCode key) { return state.frame.pressedKeys.contains(key); }
bool Input::WasKeyReleased(KeyCode key) { return state.frame.releasedKeys.contains(key); }

std::string Input::TypedText() {
  std::string text;
  for (const Keystroke& stroke : state.frame.keystrokes) text += stroke.text;
  return text;
}

const std::string& Input::Composition() { return state.composition; }
std::span<const Contact> Input::Contacts() { return state.contacts; }
std::span<const Keystroke> Input::Keystrokes() { return state.frame.keystrokes; }
std::optional<Vector2> Input::HoverPosition() { return state.mouseInside ? std::optional(state.mouse) : std::nullopt; }

void InputFeed::Describe(TypeBuilder<InputFeed>& type) {
  type.Static("MoveMouse", &MoveMouse)
      .Names("position")
      .Static("PressMouse", &PressMouse, Defaults(MouseButton::Left))
      .Names("button")
      .Static("ReleaseMouse", &ReleaseMouse, Defaults(MouseButton::Left))
      .Names("button")
      .Static("TurnWheel", &TurnWheel)
      .Names("notches")
      .Static("LeaveWindow", &LeaveWindow)
      .Static("PlaceFinger", &PlaceFinger)
      .Names("finger, position")
      .Static("LiftFinger", &LiftFinger)
      .Names("finger")
      .Static("PressKey", &PressKey)
      .Names("key")
      .Static("ReleaseKey", &ReleaseKey)
      .Names("key")
      .Static("TypeText", &TypeText)
      .Names("text")
      .Static("Compose", &Compose)
      .Names("text")
      .Static("Cancel", &Cancel)
      .StaticProperty("isDrained", &IsDrained);
}

void InputFeed::MoveMouse(Vector2 position) {
  QueueAttempt([position = Checked(position)] {
    // The wheel turns what it was over.
    if (state.frame.closed || state.frame.wheel != Vector2(0)) return false;
    state.mouse = state.pointer = position;
    state.mouseInside = true;
    for (Contact& contact : state.contacts) {
      if (!contact.IsFinger()) Move(contact, position);
    }
    return true;
  });
}

void InputFeed::PressMouse(MouseButton button) {
  QueueAttempt([id = CheckedId(button)] { return Begin(id, state.mouse); });
}

void InputFeed::ReleaseMouse(MouseButton button) {
  QueueAttempt([id = CheckedId(button)] { return End(id); });
}

void InputFeed::TurnWheel(Vector2 notches) {
  Queue([notches = Checked(notches)] { state.frame.wheel += notches; });
}

void InputFeed::LeaveWindow() {
  Queue([] { state.mouseInside = false; });
}

void InputFeed::PlaceFinger(int finger, Vector2 position) {
  QueueAttempt([id = CheckedId(finger), position = Checked(position)] {
    Contact* contact = FindContact(id);
    if (!contact) return Begin(id, position);
    if (!HasSettled(*contact)) return false;
    Move(*contact, position);
    return true;
  });
}

void InputFeed::LiftFinger(int finger) {
  QueueAttempt([id = CheckedId(finger)] { return End(id); });
}

void InputFeed::PressKey(KeyCode key) {
  Queue([key] {
    using enum KeyCode;
    if (state.heldKeys.insert(key).second) state.frame.pressedKeys.insert(key);
    state.frame.keystrokes.push_back({.key = key,
                                      .shift = Input::IsKeyHeld(LeftShift) || Input::IsKeyHeld(RightShift),
                                      .control = Input::IsKeyHeld(LeftControl) || Input::IsKeyHeld(RightControl)});
  });
}

void InputFeed::ReleaseKey(KeyCode key) {
  Queue([key] {
    if (state.heldKeys.erase(key)) state.frame.releasedKeys.insert(key);
  });
}

void InputFeed::TypeText(std::string_view text) {
  Queue([text = DecodeUtf8(text)] {
    state.composition.clear();
    state.frame.keystrokes.push_back({.text = text});
  });
}

void InputFeed::Compose(std::string_view text) {
  Queue([text = DecodeUtf8(text)] { state.composition = text; });
}

void InputFeed::Cancel() {
  Queue([] {
    for (Contact& contact : state.contacts) contact.phase = TouchPhase::Cancelled;
    state.frame.releasedKeys.merge(std::exchange(state.heldKeys, {}));
    state.composition.clear();
    state.frame.closed = true;
  });
}

bool InputFeed::IsDrained() { return state.queue.empty(); }

void InputFeed::BeginFrame() {
  state.frame = {};
  std::erase_if(state.contacts, [](const Contact& contact) { return !contact.IsHeld(); });
  for (Contact& contact : state.contacts) {
    contact.phase = TouchPhase::Resting;
    contact.delta = Vector2(0);
  }
  while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
  if (const Contact* finger = FirstFinger()) state.pointer = finger->position;
}

void InputFeed::Reset() { state = {}; }

}  // namespace parlour
