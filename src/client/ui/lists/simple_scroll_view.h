#pragma once

#include "platform/gui/controls/scroll_view.h"

namespace parlour {

/// A cell of a SimpleScrollView.
class SimpleItemBase : public UiBehaviour {
  PARLOUR_CLASS(SimpleItemBase, UiBehaviour, "SimpleItemBase");

  /// The rectangle of the first content-size fitter in it, or null.
  RectTransform* FittedRect() const;
  /// Of that rectangle, or else of its own.
  int CellHeight() const { return Truncate((FittedRect() ? *FittedRect() : GetRectTransform()).Size().y); }

  Value data;
  int index = 0;
  OptionalText itemName;
};

/// A short vertical list of cells that differ in height, with one clone for every item. The scripts fill the clones at
/// the end of the frame; a frame later, when their layouts have settled, they are measured and stacked.
class SimpleScrollView final : public UiBehaviour {
  PARLOUR_CLASS(SimpleScrollView, UiBehaviour, "SimpleScrollView");

  /// Replaces the clones; nothing clears the view.
  void SetData(const std::optional<std::vector<Value>>& data);
  void Clear();

  /// The first cell found below the view, which is hidden then. Throws when there is none.
  SceneObject& ItemTemplate();
  /// The template's parent.
  Transform& ItemContent();
  int ClipHeight() const { return Truncate(GetRectTransform().Size().y); }
  /// From the content's top to the template's.
  int ItemToContentOffset() { return Truncate(-ItemTemplate().GetRectTransform().AnchoredPosition().y); }

  /// The height that all clones need.
  int itemTotalHeightOrWidth = 0;
  /// y is the gap between two clones.
  Vector2 padding{0};
  Callback<void(SimpleItemBase&)> OnItemDataChange;

 private:
  Ref<ScrollView> scrollRect() const { return GetComponent<ScrollView>(); }
  SimpleItemBase& MakeClone(int index, const Value& data);
  Routine FillSoon(Ref<SimpleItemBase> item);
  Routine SettleSoon();
  void Restack();

  std::vector<Ref<SimpleItemBase>> itemList;
  std::vector<Value> dataList;
  Ref<SceneObject> itemTemplate;
  Ref<Transform> itemContent;
  /// Where the content was when it was first looked up.
  Vector2 itemContentPosition{0};
};

}  // namespace parlour
