/*
 * Turns pages by driving a scrollbar whose values from 0 to 1 stand for the first to the last
 * page. A swipe or the elapsed interval calls Turn, which sets a target, and Update eases the
 * scrollbar towards it over the next frames. When automatic play has reached the end, the next
 * advance rotates the pages and goes on from the start.
 */
#include "client/ui/lists/scroll_view_page.h"

#include <algorithm>

#include "client/ui/lists/list_support.h"

namespace parlour {
namespace {

/// Scrollbar values, and times, that differ by less count as the same.
constexpr float kNear = 0.01f;

}  // namespace

void ScrollViewPage::Describe(TypeBuilder<ScrollViewPage, ScriptComponent>& type) {
  type.Field("m_Scrollbar", &Self::m_Scrollbar, kSaved | kScript)
      .Field("m_ScrollRect", &Self::m_ScrollRect, kSaved | kScript)
      .Field("ItemList", &Self::ItemList, kSaved | kScript)
      .Field("autoPlay", &Self::autoPlay, kSaved | kScript)
      .Field("currentPage", &Self::currentPage, kSaved | kScript)
      .Field("startPage", &Self::startPage, kSaved | kScript)
      .Field("endPage", &Self::endPage, kSaved | kScript)
      .Field("intervalTime", &Self::intervalTime, kSaved | kScript)
      .Method("OnPointerDown", &Self::OnPointerDown)
      .Method("OnPointerUp", &Self::OnPointerUp)
      .Method("AddItem", &Self::AddItem)
      .Names("page")
      .Method("DestroyAllItem", &Self::DestroyAllItem);
  DescribePositive<&Self::countPage>(type, "countPage");
}

void ScrollViewPage::DestroyAllItem() {
  for (const Ref<SceneObject>& page : std::exchange(ItemList, {})) {
    if (page) page->Destroy();
  }
}

void ScrollViewPage::OnPointerDown() {
  downScorllBarValue = m_Scrollbar->GetValue();
  Log::Info("{}", downScorllBarValue);
}

void ScrollViewPage::OnPointerUp() {
  const float swipe = m_Scrollbar->GetValue() - downScorllBarValue;
  if (swipe < -kNear) Turn(-1, startPage);
  if (swipe > kNear) Turn(1, endPage);
  // The next easing starts from rest and not with the speed of the last one.
  mMoveSpeed = 0;
}

void ScrollViewPage::Turn(float pages, float limit) {
  // Multiplying by `pages` turns the comparison round for steps back: from page 0 with a limit of
  // 1, 0 > -1 holds and page 1 is set.
  if (currentPage * pages > limit * pages) {
    currentPage = limit;
    return m_Scrollbar->SetValue(ValueOf(limit));
  }
  currentPage += pages;
  // The scrollbar could never arrive beyond its ends.
  mTargetValue = Clamp01(ValueOf(currentPage));
  // With 5 pages, going from 2 to 3 aims at 2 * 0.25 = 0.5.
  mNeedMove = true;
  currentTime = 0;
}

void ScrollViewPage::Update() {
  // Easing closes in ever more slowly, so the last 0.01 is jumped.
  if (mNeedMove && std::abs(m_Scrollbar->GetValue() - mTargetValue) < kNear) {
    mNeedMove = false;
    return m_Scrollbar->SetValue(mTargetValue);
  }
  if (mNeedMove)
    m_Scrollbar->SetValue(
        SmoothDamp(m_Scrollbar->GetValue(), mTargetValue, mMoveSpeed, SMOOTH_TIME, GameTime::Delta()));
  if (!autoPlay) return;
  currentTime += GameTime::Delta();
  if (intervalTime - currentTime < kNear) Advance();
}

void ScrollViewPage::Advance() {
  if (std::exchange(isMoved, false)) RotatePages();
  Turn(1, endPage);
  isMoved = currentPage == endPage || m_Scrollbar->GetValue() == ValueOf(endPage);
}

void ScrollViewPage::RotatePages() {
  // The last page comes first, as [A, B, C] becomes [C, A, B]: with C in view at the end, the jump
  // to value 0 shows C again.
  if (!ItemList.empty()) std::rotate(ItemList.begin(), ItemList.end() - 1, ItemList.end());
  for (const Ref<SceneObject>& page : ItemList) {
    if (page) page->GetTransform().MoveToLast();
  }
  currentPage = 1;
  mNeedMove = false;
  m_Scrollbar->SetValue(0);
}

}  // namespace parlour
