/*
 * Shares pointer gestures out between a scroll view and the event sources. The plain drag listener
 * gives each step to both sides. The drag-scroll listener decides by gesture: OnBeginDrag clears
 * the lock and notes the start, OnDrag locks to one axis and routes by it, and OnEndDrag tells
 * both sides, whatever the lock was.
 */
#include "client/ui/game_event_listeners.h"

namespace parlour {

void GameEventListener::Describe(TypeBuilder<GameEventListener, ScriptComponent>& type) {
  type.Field("gameEventCollector", &Self::gameEventCollector, kSaved | kScript)
      .Field("gameModule", &Self::gameModule, kSaved | kScript);
}

void GameEventTriggerClickListener::Describe(TypeBuilder<GameEventTriggerClickListener, GameEventListener>& type) {
  type.Method("OnPointerClick", &Self::OnPointerClick)
      .Names("event")
      .Method("OnPointerDown", &Self::OnPointerDown)
      .Names("event")
      .Method("OnPointerUp", &Self::OnPointerUp)
      .Names("event");
}

void GameEventTriggerDragListener::Describe(TypeBuilder<GameEventTriggerDragListener, GameEventListener>& type) {
  type.Field("scroll", &Self::scroll, kSaved);
}

void GameEventTriggerDragListener::OnBeginDrag(PointerEventData& event) {
  if (scroll) scroll->OnBeginDrag(event);
  PassOn(&GameEventSource::OnBeginDrag, &event);
}

void GameEventTriggerDragListener::OnDrag(PointerEventData& event) {
  if (scroll) scroll->OnDrag(event);
  PassOn(&GameEventSource::OnDrag, &event);
}

void GameEventTriggerDragListener::OnEndDrag(PointerEventData& event) {
  if (scroll) scroll->OnEndDrag(event);
  PassOn(&GameEventSource::OnEndDrag, &event);
}

void GameEventTriggerDragScrollListener::Describe(
    TypeBuilder<GameEventTriggerDragScrollListener, GameEventListener>& type) {
  type.Field("scroll", &Self::scroll, kSaved)
      .Field("bScrollHor", &Self::bScrollHor, kSaved)
      .Field("fMoveJudge", &Self::fMoveJudge, kSaved);
}

void GameEventTriggerDragScrollListener::OnBeginDrag(PointerEventData& event) {
  // OnEndDrag leaves the lock set, so without this the previous gesture would decide where the new
  // one goes.
  bHorMove = bVerMove = false;
  startPos = event.position;
  if (scroll) scroll->OnBeginDrag(event);
  if (gameEventCollector) gameEventCollector->OnBeginDrag(&event);
}

void GameEventTriggerDragScrollListener::OnDrag(PointerEventData& event) {
  if (!bHorMove && !bVerMove) {
    const Vector2 travel = glm::abs(event.position - startPos);
    // The horizontal axis is tested first and wins when both have gone far enough. With fMoveJudge
    // at 20, a travel of (25, 30) locks horizontally, (12, 21) vertically and (12, 15) not yet.
    bHorMove = travel.x >= fMoveJudge;
    bVerMove = !bHorMove && travel.y >= fMoveJudge;
  }
  const auto [along, across] = bScrollHor ? std::pair(bHorMove, bVerMove) : std::pair(bVerMove, bHorMove);
  // The drag that makes the lock is already routed by it. Before that, a drag reaches nobody when
  // there is a scroll view; without one the collector gets every drag, locked or not.
  if (scroll && along) {
    scroll->OnDrag(event);
  } else if (gameEventCollector && (!scroll || across)) {
    gameEventCollector->OnDrag(&event);
  }
}

void GameEventTriggerDragScrollListener::OnEndDrag(PointerEventData& event) {
  if (scroll) scroll->OnEndDrag(event);
  if (gameEventCollector) gameEventCollector->OnEndDrag(&event);
}

}  // namespace parlour
