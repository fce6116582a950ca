#pragma once

#include "platform/gui/controls/scroll_view.h"

namespace parlour {

/// Links the inner scroll views to the outer one that woke last.
class ScrollRectMgr {
 public:
  static ScrollRectMgr& GetInstance();

  Ref<ScrollView> scrollrect;
};

/// The outer scroll view.
class ScrollRectPf1 final : public ScrollView {
  PARLOUR_CLASS(ScrollRectPf1, ScrollView, "ScrollRectPf1") {}

 private:
  void Wake() override { ScrollRectMgr::GetInstance().scrollrect = this; }
};

/// An inner scroll view, whose drags move the outer one too.
class ScrollRectPf final : public ScrollView {
  PARLOUR_CLASS(ScrollRectPf, ScrollView, "ScrollRectPf") {}

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
};

}  // namespace parlour
