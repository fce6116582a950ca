/*
 * Runs a panel of cards that slides in, lets the player drag the cards apart, and slides away once
 * enough of them have been moved. Either Init method resets the state through Open and starts the
 * opening animation. The drag handlers, attached in Wake, collect the names of moved cards in
 * `dictionary`, and the end of each drag asks IsRevealed whether to close. Both closing
 * animations, GatherAndClose for a single card and FanAndClose for several, end in ClosePanel,
 * which calls the completion action.
 */
#include "client/game/shuffling_card.h"

#include <ranges>

#include "base/log.h"
#include "client/game/card_pictures.h"
#include "client/ui/event_trigger_listener.h"
#include "platform/gui/image.h"
#include "platform/gui/raw_image.h"
#include "platform/motion/tweens.h"

namespace parlour {
namespace {

constexpr const char* kCoverName = "back";
constexpr float kApartDistance = 40;
constexpr Vector2 kStackPosition{0, -310};

constexpr float kOpenSeconds = 1;
constexpr float kCloseSeconds = 0.5f;
constexpr float kCardSeconds = 0.05f;
constexpr float kStaggerSeconds = 0.01f;

// The angles fall by 1.5 from card to card: 1 and -0.5 for two cards, 3, 1.5 and 0 for three, and
// 4.5 down to -1.5 for five.
float LeanOf(size_t card, size_t count) {
  const float first = count == 2 ? 1 : count == 3 ? 3 : 4.5f;
  return first - 1.5f * static_cast<float>(card);
}

Tween& Turn(RectTransform& card, float angle, Ease ease) {
  return Tweens::LocalRotation(card, {0, 0, angle}, kCardSeconds).SetEase(ease);
}

Tween& Stack(RectTransform& card) { return Tweens::AnchoredPosition(card, kStackPosition, kCardSeconds); }

// The panel for several cards draws them with RawImage and the one for a single card with Image,
// so the caller names the type it needs. A card without it is an error, not a null.
template <class Picture>
Picture& PictureOn(RectTransform& card) {
  auto* picture = card.GetComponent<Picture>();
  if (!picture) throw Error("the card \"{}\" has no {}", card.Name(), TypeOf<Picture>().Name());
  return *picture;
}

void LightUp(Graphic& picture) {
  // This tween is not appended to the opening sequence, so it does not wait for the cards to turn.
  Tweens::Colorize(picture, Color::White(), 0.2f);
  picture.Owner().SetActive(true);
}

}  // namespace

void ShufflingCard::Describe(TypeBuilder<ShufflingCard, ScriptComponent>& type) {
  type.Field("SFCards", &Self::SFCards, kSaved | kScript)
      .Field("parentBeginPos", &Self::parentBeginPos, kSaved | kScript)
      .Field("parentTargetPos", &Self::parentTargetPos, kSaved | kScript)
      .Field("m_callback", &Self::m_callback, kScript)
      .Field("IsFinish", &Self::IsFinish, kScript)
      .Method("InitShufflingCard", &Self::InitShufflingCard)
      .Names("cards, action")
      .Method("InitShufflingSingleCard", &Self::InitShufflingSingleCard)
      .Names("cardName, action")
      .Method("EndShufflingCard", &Self::EndShufflingCard)
      .Method("ClosePanel", &Self::ClosePanel)
      .Method("OnBeginDragCard", &Self::OnBeginDragCard)
      .Names("card, event")
      .Method("OnDragCard", &Self::OnDragCard)
      .Names("card, event")
      .Method("OnDragCardEnd", &Self::OnDragCardEnd)
      .Names("card, event");
}

void ShufflingCard::Wake() {
  const auto relayTo = [this](void (ShufflingCard::*handler)(SceneObject&, PointerEventData&)) {
    // The listeners sit on the cards, not on the panel, so each call first checks that the panel
    // is still there.
    return [self = Ref(this), handler](SceneObject& card, PointerEventData& event) {
      if (self) (*self.*handler)(card, event);
    };
  };
  // A copy is walked, because scripts can reach SFCards and a change to the list would invalidate
  // the loop.
  for (const Ref<RectTransform>& card : std::vector(SFCards)) {
    EventTriggerListener& listener = EventTriggerListener::Get(card->Owner());
    listener.onDrag->AddListener(relayTo(&Self::OnDragCard));
    listener.onBeginDrag->AddListener(relayTo(&Self::OnBeginDragCard));
    listener.onDragEnd->AddListener(relayTo(&Self::OnDragCardEnd));
  }
}

void ShufflingCard::SetShown(bool shown) {
  const Transform* parent = GetTransform().Parent();
  if (!parent) throw Error("the panel \"{}\" has no parent", Name());
  parent->Owner().SetActive(shown);
}

void ShufflingCard::Open(bool single, Action action) {
  IsSingle = single;
  // What wakes with the panel sees the last reveal's state when it holds several cards, and the new one otherwise.
  if (!single) SetShown(true);
  IsFinish = false;
  m_callback = std::move(action);
  // Cards moved in an earlier round must not count towards this one.
  dictionary.clear();
  if (single) SetShown(true);
}

void ShufflingCard::InitShufflingCard(const std::vector<std::string>& cards, Action action) {
  Open(false, std::move(action));
  Sequence& opening = Tweens::NewSequence();
  opening.Append(Tweens::AnchoredPosition(GetRectTransform(), parentTargetPos, kOpenSeconds).SetEase(Ease::Linear));

  const std::vector stack = SFCards;
  for (size_t i = stack.size(); i-- > 0;) {
    opening.Append(Turn(*stack[i], LeanOf(i, stack.size()), Ease::Linear));
    // The card turns even so: an opening stops at the first card without a name, not before.
    if (i >= cards.size()) throw Error("there are {} names for {} cards", cards.size(), stack.size());
    auto& picture = PictureOn<RawImage>(*stack[i]);
    // The names run against the cards: of three, card 2 shows the first and card 0 the last. With
    // five names for three cards, the first two names are left out. The check above keeps the
    // index from wrapping.
    picture.SetTexture(CardFace(cards[cards.size() - 1 - i]));
    LightUp(picture);
  }
}

void ShufflingCard::InitShufflingSingleCard(const std::string& cardName, Action action) {
  Open(true, std::move(action));
  if (SFCards.empty()) throw Error("the panel \"{}\" has no card", Name());
  RectTransform& card = *SFCards.front();
  Sequence& opening = Tweens::NewSequence();
  opening.Append(Tweens::AnchoredPosition(GetRectTransform(), parentTargetPos, kOpenSeconds));
  opening.Append(Turn(card, 2, Ease::Linear));
  auto& picture = PictureOn<Image>(card);
  picture.SetSprite(CardSprite(cardName));
  LightUp(picture);
}

void ShufflingCard::OnBeginDragCard(SceneObject& card, PointerEventData& event) {
  originalPanelLocalPosition = card.GetTransform().LocalPosition();
  originalPointPos = event.PointIn(GetRectTransform()).value_or(Vector2(0));
}

void ShufflingCard::OnDragCard(SceneObject& card, PointerEventData& event) {
  if (const std::optional<Vector2> point = event.PointIn(GetRectTransform())) {
    // Measured from where the drag began and added to the card's position at that time, so nothing
    // accumulates from event to event.
    const Vector2 offset = *point - originalPointPos;
    m_LocalDistance = glm::length(offset);
    card.GetTransform().SetLocalPosition(originalPanelLocalPosition + Vector3(offset, 0));
  }
  // An offset of (30, 30) is about 42 long and counts; exactly 40 does not. A card dragged back
  // afterwards stays in the set.
  if (m_LocalDistance > kApartDistance) dictionary.insert(card.Name());
}

void ShufflingCard::OnDragCardEnd(SceneObject&, PointerEventData&) {
  if (!IsRevealed()) return;
  IsFinish = true;
  IsSingle ? GatherAndClose() : EndShufflingCard();
}

// Card 0 is never asked for, and of five cards the last is not either. Any number of cards other
// than 2, 3 or 5 is never revealed by dragging.
bool ShufflingCard::IsRevealed() const {
  if (IsSingle) return dictionary.contains(kCoverName);
  const auto isApart = [&](size_t card) { return dictionary.contains(SFCards[card]->Name()); };
  switch (SFCards.size()) {
    case 2: return isApart(1);
    case 3: return isApart(1) && isApart(2);
    case 5: return isApart(1) && isApart(2) && isApart(3);
    default: return false;
  }
}

void ShufflingCard::GatherAndClose() {
  Sequence& closing = Tweens::NewSequence();
  // Each card turns upright and moves to the stack at the same time, one card after the other.
  // With two cards that is 0.1 s, and the panel then takes 0.5 s to leave.
  for (const Ref<RectTransform>& card : SFCards) closing.Append(Turn(*card, 0, Ease::InOutCubic)).Join(Stack(*card));
  closing.Append(Tweens::AnchoredPosition(GetRectTransform(), parentBeginPos, kCloseSeconds));
  closing.OnComplete([self = Ref(this)] {
    if (self) self->ClosePanel();
  });
}

Routine ShufflingCard::FanAndClose() {
  co_await EndOfFrame();
  // The routine spans many frames, so it works on a copy and keeps to the same cards if SFCards
  // changes meanwhile.
  const std::vector stack = SFCards;
  Sequence& gathering = Tweens::NewSequence();
  // Five cards need 0.25 s, longer than the waits before the fan opens, so the two overlap. One
  // moves positions and the other angles, so they do not compete.
  for (const Ref<RectTransform>& card : stack) gathering.Append(Stack(*card));
  co_await Seconds(0.1f);

  // The fan opens from card 0 and closes from the last card, each card a moment after the one before.
  co_await Seconds(kStaggerSeconds);
  for (size_t i = 0; i < stack.size(); ++i) {
    if (i > 0) co_await Seconds(kStaggerSeconds);
    // Five cards go to 375, 360, 345, 330 and 315 degrees, which look like 15, 0, -15, -30 and
    // -45.
    Turn(*stack[i], 375 - 15 * static_cast<float>(i), Ease::InOutCubic);
  }
  co_await Seconds(0.5f);

  co_await Seconds(kStaggerSeconds);
  for (size_t i = stack.size(); i-- > 0;) {
    Turn(*stack[i], 0, Ease::InOutCubic);
    if (i > 0) co_await Seconds(kStaggerSeconds);
  }
  co_await Seconds(0.3f);

  Tweens::AnchoredPosition(GetRectTransform(), parentBeginPos, kCloseSeconds);
  // The routine waits by the clock, not for the tween, so this has to be the tween's own duration.
  // ClosePanel then sets the final position outright.
  co_await Seconds(kCloseSeconds);
  ClosePanel();
}

void ShufflingCard::ClosePanel() {
  // The action may destroy the panel, so nothing of it may be touched before the check that
  // follows.
  m_callback();
  if (IsDestroyed()) return;
  GetRectTransform().SetAnchoredPosition(parentBeginPos);
  for (const Ref<RectTransform>& card : SFCards | std::views::reverse) card->SetAnchoredPosition(kStackPosition);
  SetShown(false);
  Log::Info("closePanel");
}

}  // namespace parlour
