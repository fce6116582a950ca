#pragma once

#include "client/ui/lists/quick_grid_item.h"
#include "platform/motion/tween.h"

namespace parlour {

/// A detail area that opens after a line of a QuickGrid and pushes the following lines away.
class QuickGridItemPanelBase : public UiBehaviour {
  PARLOUR_CLASS(QuickGridItemPanelBase, UiBehaviour, "quenfold.UI.QuickGridItemPanelBase");

  /// Of the item that it is bound to; -1 for none.
  int index() const { return m_index; }
  bool isShow() const { return Owner().Active(); }
  /// Whether the grid's cells must follow a change of `offset`. Asking clears it.
  bool needRefresh() { return std::exchange(m_needRefresh, false); }
  QuickGridItemBase* curItem() const;

  /// Opens it at the cell; at the cell that it is bound to, closes it.
  void Bind(QuickGridItemBase& cell);
  void ToggleWaitFor(const Value& item);
  void Refresh();
  void Refresh(bool needCalculateSize);
  /// Closes it at once.
  void RealHide();

  /// Its extent along the grid's axis.
  virtual int height() const;
  virtual void OnInit() {}
  virtual void OnDataChange() {}
  virtual void Hide();

  Ref<QuickGrid> config;
  /// How far the following lines are pushed.
  int offset = 200;
  /// -1 while it waits for a cell to show `data`.
  int line = 0;
  Value data;

 private:
  int Axis() const;
  void Show();
  void Place();
  Tween& ScaleTo(float scale);
  void EndEffect();

  bool m_useEffect = true;
  float m_effectTime = 0.1f;
  int m_index = -1;
  bool m_needRefresh = true;
  Ref<Tween> _effect;
};

/// Covers a QuickGrid's other cells while its panel is open.
class QuickGridMask final : public ScriptComponent {
  PARLOUR_CLASS(QuickGridMask, ScriptComponent, "quenfold.UI.QuickGridMask");

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  Ref<QuickGrid> config;

 private:
  void SetShown(bool shown);
  /// One that the template holds inactive starts only when it is first shown, and must not hide then.
  void Start() override { SetShown(_shown); }
  void Update() override;

  bool _shown = false;
};

}  // namespace parlour
