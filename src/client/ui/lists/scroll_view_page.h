#pragma once

#include "platform/gui/controls/scroll_view.h"

namespace parlour {

/// Makes a scroll view with a scrollbar a carousel that snaps to whole pages, and can advance by itself.
/// Pages count from 1.
class ScrollViewPage final : public ScriptComponent {
  PARLOUR_CLASS(ScrollViewPage, ScriptComponent, "ScrollViewPage");

  /// The view's pointer triggers, or the scripts, call these around a swipe.
  void OnPointerDown();
  void OnPointerUp();
  void AddItem(Ref<SceneObject> page) { ItemList.push_back(std::move(page)); }
  void DestroyAllItem();

  /// Its value is the carousel's position.
  Ref<Scrollbar> m_Scrollbar;
  /// Kept for the scripts.
  Ref<ScrollView> m_ScrollRect;
  std::vector<Ref<SceneObject>> ItemList;
  bool autoPlay = false;
  float currentPage = 0;
  float countPage = 0;
  /// Where swiping back and on stops.
  float startPage = 0;
  float endPage = 0;
  float intervalTime = 0;

 private:
  static constexpr float SMOOTH_TIME = 0.2f;

  void Start() override { m_Scrollbar->SetValue(ValueOf(currentPage)); }
  void Update() override;
  float ValueOf(float page) const { return countPage > 1 ? (page - 1) * (1 / (countPage - 1)) : 0; }
  /// Goes one page on or back; from beyond the limit, jumps to it.
  void Turn(float pages, float limit);
  void Advance();
  void RotatePages();

  float mTargetValue = 0;
  bool mNeedMove = false;
  float mMoveSpeed = 0;
  /// Seconds since the last change of page.
  float currentTime = 0;
  /// The end has been reached: the next advance rotates the pages.
  bool isMoved = false;
  float downScorllBarValue = 0;
};

}  // namespace parlour
