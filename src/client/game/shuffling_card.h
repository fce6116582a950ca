#pragma once

#include <set>

#include "platform/scene/script_component.h"

namespace parlour {

class PointerEventData;

/// A panel of stacked cards that the player drags apart until the hand is revealed. It is shown and hidden with its
/// parent object.
class ShufflingCard final : public ScriptComponent {
  PARLOUR_CLASS(ShufflingCard, ScriptComponent, "ShufflingCard");

  /// Card 0 shows the last name. Throws when there are fewer names than cards.
  void InitShufflingCard(const std::vector<std::string>& cards, Action action);
  /// For one card under a cover card named "back".
  void InitShufflingSingleCard(const std::string& cardName, Action action);
  /// Starts the closing animation for several cards.
  void EndShufflingCard() { StartRoutine(FanAndClose()); }
  /// Calls the completion action, and hides the panel at once.
  void ClosePanel();

  void OnBeginDragCard(SceneObject& card, PointerEventData& event);
  void OnDragCard(SceneObject& card, PointerEventData& event);
  void OnDragCardEnd(SceneObject& card, PointerEventData& event);

  std::vector<Ref<RectTransform>> SFCards;
  /// Where the panel is when it is away, and when it is shown.
  Vector2 parentBeginPos{0};
  Vector2 parentTargetPos{0};
  Action m_callback;
  bool IsFinish = false;

 private:
  void Wake() override;
  void Open(bool single, Action action);
  void SetShown(bool shown);
  bool IsRevealed() const;
  void GatherAndClose();
  Routine FanAndClose();

  bool IsSingle = false;
  /// The names of the cards that have been dragged apart.
  std::set<std::string> dictionary;
  Vector3 originalPanelLocalPosition{0};
  Vector2 originalPointPos{0};
  float m_LocalDistance = 0;
};

}  // namespace parlour
