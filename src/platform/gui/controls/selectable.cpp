/*
 * Turns pointer and selection events into a look for the target graphic, and hands the selection
 * on to neighbours. The state is not stored but worked out from usability, hovering and pressing,
 * so whatever changes one of these calls ShowState afterwards.
 */
#include "platform/gui/controls/selectable.h"

#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/events/event_system.h"
#include "platform/gui/image.h"

namespace parlour {
namespace {

Vector2 CenterOf(const Component& component) {
  const RectTransform& rect = component.GetRectTransform();
  return rect.PointToWorld({rect.GetRect().Center(), 0});
}

}  // namespace

template <Selectable::State state, auto part>
void Selectable::DescribeLook(TypeBuilder<Selectable, UiBehaviour>& type, std::string_view name) {
  using Part = std::remove_reference_t<decltype(std::declval<Look&>().*part)>;
  type.Property(
      name, [](const Self& self) { return self._looks[static_cast<size_t>(state)].*part; },
      [](Self& self, Part value) {
        self._looks[static_cast<size_t>(state)].*part = value;
        self.ShowState(0);
      },
      kSaved | kScript);
}

void Selectable::Describe(TypeBuilder<Selectable, UiBehaviour>& type) {
  type.Property("interactable", &Self::Interactable, &Self::SetInteractable, kSaved | kScript)
      .Property("isUsable", &Self::IsUsable)
      .Property("transition", &Self::GetTransition, &Self::SetTransition, kSaved | kScript)
      .Property("targetGraphic", &Self::TargetGraphic, &Self::SetTargetGraphic, kSaved | kScript)
      .Property("image", [](const Self& self) { return Cast<Image>(self._targetGraphic); })
      .Field("fadeSeconds", &Self::fadeSeconds, kSaved | kScript)
      .Field("navigable", &Self::navigable, kSaved | kScript)
      .Method("Select", &Self::Select);
  DescribeLook<State::Normal, &Look::tint>(type, "normalColor");
  DescribeLook<State::Highlighted, &Look::tint>(type, "highlightedColor");
  DescribeLook<State::Pressed, &Look::tint>(type, "pressedColor");
  DescribeLook<State::Disabled, &Look::tint>(type, "disabledColor");
  DescribeLook<State::Highlighted, &Look::sprite>(type, "highlightedSprite");
  DescribeLook<State::Pressed, &Look::sprite>(type, "pressedSprite");
  DescribeLook<State::Disabled, &Look::sprite>(type, "disabledSprite");
}

void Selectable::SetInteractable(bool interactable) {
  // Setting the same value again does not start another fade.
  if (std::exchange(_interactable, interactable) == interactable) return;
  ShowState(fadeSeconds);
}

bool Selectable::IsUsable() const {
  return IsLive() && _interactable && CanvasGroup::EffectAt(GetTransform()).interactable;
}

Selectable::State Selectable::GetState() const {
  if (!IsUsable()) return State::Disabled;
  if (!_hovered) return State::Normal;
  // A press that leaves the object shows as Normal, and as Pressed again when it comes back, since
  // only the release or disabling clears _pressed.
  return _pressed ? State::Pressed : State::Highlighted;
}

void Selectable::SetTransition(Transition transition) {
  // Show writes only what the current transition uses, so the old look must come off before the
  // switch. After a change from SpriteSwap to ColorTint, nothing would touch the override sprite
  // any more.
  if (IsLive()) ShowPlain();
  _transition = transition;
  ShowState(0);
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
  // The old graphic has to be restored while it is still the target, or it would keep its last
  // tint or sprite.
  if (IsLive()) ShowPlain();
  _targetGraphic = std::move(graphic);
  ShowState(0);
}

void Selectable::Select() { EventSystem::SetSelected(&Owner()); }

Selectable* Selectable::Neighbour(Vector2 direction) const {
  // It stays within its canvas, as the items of an open dropdown must.
  const Canvas* canvas = Canvas::Around(GetTransform());
  if (!canvas) return nullptr;
  const Vector2 center = CenterOf(*this);
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* other : canvas->Owner().GetComponentsInChildren<Selectable>()) {
    if (other == this || !other->navigable || !other->IsUsable()) continue;
    // The straighter ahead and the nearer, the better.
    const Vector2 offset = CenterOf(*other) - center;
    // For a direction of length 1 this is the cosine of the angle divided by the distance.
    // Something 100 straight ahead scores 0.01; something 50 ahead and 100 aside scores 0.004.
    const float score = glm::dot(direction, offset) / glm::dot(offset, offset);
    // Starting from 0 rules out what lies behind or exactly sideways. An object with the same
    // centre gives NaN, which fails the comparison too, and of equals the first found stays.
    if (score > bestScore) std::tie(best, bestScore) = std::pair(other, score);
  }
  return best;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _hovered = true;
  ShowState(fadeSeconds);
}

void Selectable::OnPointerExit(PointerEventData&) {
  _hovered = false;
  ShowState(fadeSeconds);
}

void Selectable::OnPointerDown(PointerEventData& event) {
  if (!Accepts(event)) return;
  // Hovering is set as well because GetState shows a press only while hovered, and a press may
  // come without an enter before it.
  _pressed = _hovered = true;
  ShowState(fadeSeconds);
  Select();
}

void Selectable::OnPointerUp(PointerEventData& event) {
  if (!event.IsPrimary()) return;
  _pressed = false;
  ShowState(fadeSeconds);
}

void Selectable::OnMove(AxisEventData& event) {
  if (Selectable* next = navigable ? Neighbour(event.MoveVector()) : nullptr) next->Select();
}

void Selectable::Wake() {
  if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // Otherwise an exit or release missed while disabled would leave it looking hovered or pressed
  // when enabled again.
  _hovered = _pressed = false;
  ShowPlain();
}

void Selectable::ShowState(float seconds) {
  if (IsLive()) Show(_looks[static_cast<size_t>(GetState())], seconds);
}

void Selectable::Show(const Look& look, float seconds) {
  if (_transition == Transition::ColorTint) _fade.To(TargetGraphic(), look.tint, seconds);
  // With SpriteSwap, a target graphic that is not an Image is left as it is.
  auto* image = _transition == Transition::SpriteSwap ? Cast<Image>(_targetGraphic) : nullptr;
  if (image) image->SetOverrideSprite(look.sprite);
}

}  // namespace parlour
