/*
 * Fills a scroll view with one clone of a template cell for each item, without reusing cells.
 * SetData places the clones by the template's height, has their contents filled in at the end of
 * the frame, and a frame later measures the results, stacks the cells by their real heights and
 * sizes the content. Clear undoes this, and first stops the routines that are still waiting, since
 * they belong to the old data.
 */
#include "client/ui/lists/simple_scroll_view.h"

#include "client/ui/lists/list_support.h"
#include "platform/gui/layout/content_size_fitter.h"

namespace parlour {

void SimpleItemBase::Describe(TypeBuilder<SimpleItemBase, UiBehaviour>& type) {
  type.Field("data", &Self::data, kScript)
      .Field("index", &Self::index, kScript)
      .Field("itemName", &Self::itemName, kScript)
      .Property("rectTrasnform", &Self::GetRectTransform)
      .Property("CellHeight", &Self::CellHeight);
}

RectTransform* SimpleItemBase::FittedRect() const {
  const auto* fitter = GetComponentInChildren<ContentSizeFitter>(true);
  return fitter ? &fitter->GetRectTransform() : nullptr;
}

void SimpleScrollView::Describe(TypeBuilder<SimpleScrollView, UiBehaviour>& type) {
  type.Field("itemTotalHeightOrWidth", &Self::itemTotalHeightOrWidth, kScript)
      .Field("padding", &Self::padding, kSaved | kScript)
      .Field("OnItemDataChange", &Self::OnItemDataChange, kScript)
      .Names("item")
      .Property("ItemTemplate", &Self::ItemTemplate)
      .Property("ItemContent", &Self::ItemContent)
      .Property("ItemContentRectTransform", [](Self& self) { return &self.ItemContent().GetRectTransform(); })
      .Property("ItemRectTransform", [](Self& self) { return &self.ItemTemplate().GetRectTransform(); })
      .Property("scrollRect", &Self::scrollRect)
      .Property("ClipHeight", &Self::ClipHeight)
      .Property("ItemToContentOffset", &Self::ItemToContentOffset)
      .Method("SetData", &Self::SetData)
      .Names("data")
      .Method("Clear", &Self::Clear);
}

SceneObject& SimpleScrollView::ItemTemplate() {
  if (itemTemplate) return *itemTemplate;
  const auto* cell = FindPartOf<SimpleItemBase>(*this);
  if (!cell) throw Error("the list \"{}\" has no SimpleItemBase", Name());
  itemTemplate = &cell->Owner();
  // Serves as the original only; MakeClone activates each copy.
  itemTemplate->SetActive(false);
  return cell->Owner();
}

Transform& SimpleScrollView::ItemContent() {
  if (!itemContent) {
    itemContent = ItemTemplate().GetTransform().Parent();
    // Remembered at the first call, so that Clear can put the content back here.
    itemContentPosition = itemContent->GetRectTransform().AnchoredPosition();
  }
  return *itemContent;
}

void SimpleScrollView::SetData(const std::optional<std::vector<Value>>& data) {
  // No data means clear and stop; an empty list still goes on to SettleSoon, which sizes the
  // content for no cells.
  if (!data || !itemList.empty()) Clear();
  if (!data) return;
  dataList = *data;
  for (int index = 0; const Value& item : *data) StartRoutine(FillSoon(&MakeClone(index++, item)));
  StartRoutine(SettleSoon());
}

void SimpleScrollView::Clear() {
  StopRoutines();
  for (const Ref<SimpleItemBase>& item : std::exchange(itemList, {})) {
    if (item) item->Owner().Destroy();
  }
  dataList.clear();
  RectTransform& content = ItemContent().GetRectTransform();
  content.SetAnchoredPosition(itemContentPosition);
  // A scroll still gliding would carry the content away from the position just restored.
  scrollRect()->StopMovement();
}

SimpleItemBase& SimpleScrollView::MakeClone(int index, const Value& data) {
  const RectTransform& original = ItemTemplate().GetRectTransform();
  SimpleItemBase& item = SceneObject::Instantiate(*Ref(original.GetComponent<SimpleItemBase>()), &ItemContent());
  item.Owner().SetActive(true);
  item.index = index;
  item.data = data;
  item.itemName = ItemName(index);
  item.SetName(*item.itemName);
  // A first guess that keeps the cells apart until Restack: with a template 100 high, index 2
  // stands 200 lower.
  item.GetRectTransform().SetAnchoredPosition3D(
      {original.AnchoredPosition() - Vector2(0, original.Size().y * static_cast<float>(index)), 0});
  itemList.emplace_back(&item);
  return item;
}

Routine SimpleScrollView::FillSoon(Ref<SimpleItemBase> item) {
  co_await EndOfFrame();
  // The cell can have been destroyed during the wait.
  if (item) OnItemDataChange(*item);
}

Routine SimpleScrollView::SettleSoon() {
  co_await EndOfFrame();
  // The first wait reaches the end of the frame in which the cells are filled; the second gives
  // their fitters a frame to take on the new sizes.
  co_await EndOfFrame();
  // Cells destroyed meanwhile would break the loops that follow, which look into each entry.
  std::erase(itemList, nullptr);
  double total = ItemToContentOffset();
  // Padding counts in whole units here: an offset of 10, cells of 80 and 120 and a padding of 5.5
  // add up to 10 + 85 + 125 = 220.
  for (const Ref<SimpleItemBase>& item : itemList) total += double(item->CellHeight()) + Truncate(padding.y);
  itemTotalHeightOrWidth = Truncate(total);
  scrollRect()->vertical = ClipHeight() < itemTotalHeightOrWidth;
  Restack();
  RectTransform& content = ItemContent().GetRectTransform();
  content.SetSizeDelta({content.SizeDelta().x, itemTotalHeightOrWidth});
}

void SimpleScrollView::Restack() {
  Vector3 place(0);
  for (const Ref<SimpleItemBase>& item : itemList) {
    const RectTransform* fitted = item->FittedRect();
    // The cells from here on keep the places that they have.
    if (!fitted) return;
    if (place == Vector3(0)) place = item->GetRectTransform().AnchoredPosition3D();
    item->GetRectTransform().SetAnchoredPosition3D(place);
    // A cell at y = -50 that is 80 high, with a padding of 10, puts the next at -140.
    place.y -= fitted->Size().y + padding.y;
  }
}

}  // namespace parlour
