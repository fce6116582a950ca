/*
 * Passes what happens to a grid cell on to its grid, which holds the selection, the callbacks and
 * the detail panel. A click runs through up to three steps in a fixed order: the selection
 * changes, the click is reported, and the panel opens or closes at the cell. The steps can call
 * out to code that destroys the cell or binds it to another item, so its state is tested again
 * between them.
 */
#include "client/ui/lists/quick_grid_item.h"

#include <algorithm>

#include "client/ui/lists/quick_grid.h"

namespace parlour {

void QuickGridItemBase::Describe(TypeBuilder<QuickGridItemBase, UiBehaviour>& type) {
  type.Field("config", &Self::config, kSaved | kScript)
      .Field("index", &Self::index, kScript)
      .Field("line", &Self::line, kScript)
      .Field("data", &Self::data, kScript)
      .Property("selected", &Self::selected)
      .Property("localTsf", &Self::GetTransform)
      .Property("localGo", &Self::Owner)
      .Property("itemName", &Self::itemName)
      .Method("Init", &Self::Init)
      .Method("OnItemTweenComplete", &Self::OnItemTweenComplete)
      .Method("OnAllTweenComplete", &Self::OnAllTweenComplete)
      .Method("OnDataChange", &Self::OnDataChange)
      .Method("OnSelectChange", &Self::OnSelectChange)
      .Method("OnItemClick", &Self::OnItemClick)
      .Method("OnPointerClick", &Self::OnPointerClick)
      .Names("event");
}

// Goes by the item and not by the index, so cells whose data compares equal count as selected
// together.
bool QuickGridItemBase::selected() const { return std::ranges::count(config->selectList(), data) > 0; }

std::string QuickGridItemBase::itemName() const { return ItemName(index); }

void QuickGridItemBase::OnDataChange() {
  if (config) config->OnItemDataChange(*this);
}

void QuickGridItemBase::OnSelectChange() {
  if (config) config->OnItemSelectChange(*this);
}

void QuickGridItemBase::OnItemClick() {
  if (config) config->OnItemClick(*this);
}

bool QuickGridItemBase::CanSelectItem(bool state) {
  return !config->CanSelectItem || config->CanSelectItem(*this, state);
}

bool QuickGridItemBase::CanOpenItemPanel() { return !config->CanOpenItemPanel || config->CanOpenItemPanel(*this); }

Ref<Function> QuickGridItemBase::GetUserEvent(const std::string& key) const { return config->GetUserEvent(key); }

void QuickGridItemBase::OnPointerClick(PointerEventData&) {
  const auto isIntact = [this] { return config && !IsDestroyed(); };
  if (isIntact() && config->needItemEvent) {
    SelectByClick();
    if (isIntact()) OnItemClick();
  }
  // The panel does not depend on `needItemEvent`: a grid that reports no clicks can still open it.
  if (!isIntact() || !config->UsedPanel() || !CanOpenItemPanel()) return;
  // A callback may have replaced the data under the cell.
  if (isIntact() && config->Content().IsCurrent(*this)) Ref(config->UsedPanel())->Bind(*this);
}

void QuickGridItemBase::SelectByClick() {
  using enum QuickGrid::SelectType;
  const QuickGrid::SelectType mode = config->selectType;
  if (mode != Single && mode != SingleAndCancel && mode != Multi) return;
  // Single asks for true even on a selected cell, so a second click does not deselect it; in the
  // other two modes it does.
  const bool state = mode == Single || !selected();
  // The callback may have taken the cell from its grid, hence the second look at `config`.
  if (CanSelectItem(state) && config) config->SelectIndex(state, index);
}

}  // namespace parlour
