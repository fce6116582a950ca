#include "platform/gui/events/event_system.h"

#include "platform/gui/events/event_handlers.h"
#include "platform/scene/world.h"

namespace parlour {
namespace {

constexpr int kMouseId = Contact::IdOf(MouseButton::Left);
constexpr float kDoubleClickSeconds = 0.3f;
constexpr float kDoubleClickPixels = 20;

struct State {
  Ref<SceneObject> selected;
  float dragThreshold = 10;
  bool enabled = true;
  bool pointerOverObject = false;
} state;

MoveDirection DirectionOf(KeyCode key) {
  switch (key) {
    case KeyCode::Left: return MoveDirection::Left;
    case KeyCode::Up: return MoveDirection::Up;
    case KeyCode::Right: return MoveDirection::Right;
    case KeyCode::Down: return MoveDirection::Down;
    default: return MoveDirection::None;
  }
}

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  type.StaticProperty("selected", &Selected, &SetSelected)
      .StaticProperty("dragThreshold", &DragThreshold, &SetDragThreshold)
      .StaticProperty("enabled", &Enabled, &SetEnabled)
      .Static("IsPointerOverObject", &IsPointerOverObject)
      .Static("ObjectsAt",
              [](Vector2 position) {
                std::vector<Ref<SceneObject>> objects;
                for (const PointerHit& hit : GraphicRaycaster::CastAll(position)) objects.push_back(hit.object);
                return objects;
              })
      .Names("position");
}

EventSystem::EventSystem(World& world) : _frame(world.On(FramePhase::Input).Connect([this] { Step(); })) {}

EventSystem::~EventSystem() { state = {}; }

SceneObject* EventSystem::Selected() { return state.selected.Get(); }

void EventSystem::SetSelected(SceneObject* object) {
  if (state.selected == object) return;
  const auto event = New<EventData>();
  SendEvent(std::exchange(state.selected, nullptr).Get(), &DeselectHandler::OnDeselect, *event);
  if (state.selected) return;
  state.selected = object;
  SendEvent(object, &SelectHandler::OnSelect, *event);
}

float EventSystem::DragThreshold() { return state.dragThreshold; }
void EventSystem::SetDragThreshold(float pixels) { state.dragThreshold = pixels; }
bool EventSystem::Enabled() { return state.enabled; }
void EventSystem::SetEnabled(bool enabled) { state.enabled = enabled; }
bool EventSystem::IsPointerOverObject() { return state.pointerOverObject; }

void EventSystem::Step() {
  state.pointerOverObject = false;
  if (!state.enabled) return CancelPointers();
  StepMouse();
  for (const Contact& contact : Input::Contacts()) StepContact(contact);
  StepKeys();
}

void EventSystem::StepMouse() {
  // A drag goes on outside the window.
  std::optional<Vector2> position = Input::HoverPosition();
  for (const Contact& contact : Input::Contacts()) {
    if (contact.id == kMouseId) position = contact.position;
  }
  PointerTracker& mouse = TrackerOf({.id = kMouseId});
  mouse.Locate(position);
  PointerEventData& event = mouse.Data();
  if (event.hit.object) state.pointerOverObject = true;
  mouse.Hover();

  event.scrollDelta = Input::Wheel();
  if (event.scrollDelta != Vector2(0)) SendEventUpwards(event.hit.object.Get(), &ScrollHandler::OnScroll, event);
}

void EventSystem::StepContact(const Contact& contact) {
  PointerTracker& tracker = TrackerOf(contact);
  if (contact.id != kMouseId) tracker.Locate(contact.position);
  if (tracker.Data().hit.object) state.pointerOverObject = true;
  if (contact.IsFinger()) tracker.Hover();

  switch (contact.phase) {
    case TouchPhase::Began: return tracker.Press(CountPress(contact));
    case TouchPhase::Moved: return tracker.Drag(state.dragThreshold);
    case TouchPhase::Resting: return;
    case TouchPhase::Ended: tracker.Release(); break;
    case TouchPhase::Cancelled: tracker.Cancel(); break;
  }
  if (contact.id == kMouseId) return;
  tracker.Locate(std::nullopt);
  tracker.Hover();
  _trackers.erase(contact.id);
}

void EventSystem::StepKeys() {
  if (!Selected()) return;
  const auto event = New<EventData>();
  SendEvent(Selected(), &UpdateSelectedHandler::OnUpdateSelected, *event);
  if (event->used) return;

  for (const Keystroke& stroke : Input::Keystrokes()) {
    if (const MoveDirection direction = DirectionOf(stroke.key); direction != MoveDirection::None) {
      SendEvent(Selected(), &MoveHandler::OnMove, *New<AxisEventData>(direction));
    }
  }
  if (Input::WasKeyPressed(KeyCode::Return)) SendEvent(Selected(), &SubmitHandler::OnSubmit, *event);
  if (Input::WasKeyPressed(KeyCode::Escape)) SendEvent(Selected(), &CancelHandler::OnCancel, *event);
}

void EventSystem::CancelPointers() {
  for (auto& [id, tracker] : std::exchange(_trackers, {})) {
    tracker.Cancel();
    tracker.Hover();
  }
}

PointerTracker& EventSystem::TrackerOf(const Contact& contact) {
  return _trackers.try_emplace(contact.id, contact).first->second;
}

int EventSystem::CountPress(const Contact& contact) {
  const float now = GameTime::Unscaled();
  const bool repeats = contact.id == _lastPress.pointerId && now - _lastPress.time < kDoubleClickSeconds &&
                       glm::distance(contact.position, _lastPress.position) < kDoubleClickPixels;
  _lastPress = {contact.id, contact.position, now, repeats ? _lastPress.count + 1 : 1};
  return _lastPress.count;
}

}  // namespace parlour
