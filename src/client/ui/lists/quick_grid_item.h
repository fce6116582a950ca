#pragma once

#include "platform/gui/events/event_handlers.h"
#include "platform/gui/ui_behaviour.h"

namespace parlour {

class QuickGrid;

/// A cell of a QuickGrid. It shows another item whenever the grid binds it anew.
class QuickGridItemBase : public UiBehaviour, public PointerClickHandler {
  PARLOUR_CLASS(QuickGridItemBase, UiBehaviour, "quenfold.UI.QuickGridItemBase");

  bool selected() const;
  void OnPointerClick(PointerEventData& event) final;

  virtual std::string itemName() const;
  /// Comes when the cell is made, or found as the template.
  virtual void Init() {}
  virtual void OnItemTweenComplete() {}
  virtual void OnAllTweenComplete() {}
  // These three call the grid's callbacks.
  virtual void OnDataChange();
  virtual void OnSelectChange();
  virtual void OnItemClick();

  Ref<QuickGrid> config;
  int index = 0;
  int line = 0;
  Value data;

 protected:
  // Yes, unless the grid's callback says no.
  virtual bool CanSelectItem(bool state);
  virtual bool CanOpenItemPanel();
  Ref<Function> GetUserEvent(const std::string& key) const;

 private:
  void SelectByClick();
};

}  // namespace parlour
