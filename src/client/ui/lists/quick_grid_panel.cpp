/*
 * Opens a detail area after a line of the grid and closes it again, at once or by scaling it along
 * the grid's axis. Opening runs from Bind through Refresh to Show, a new content size, Place and
 * the mask; closing ends in RealHide, which also drops the binding. While the scale changes,
 * `offset` follows it and `m_needRefresh` is raised, so that the cells after the line can move
 * along.
 */
#include "client/ui/lists/quick_grid_panel.h"

#include "client/ui/lists/grid_geometry.h"
#include "client/ui/lists/quick_grid.h"
#include "platform/motion/tweens.h"

namespace parlour {
namespace {

constexpr float kOpeningDelay = 0.01f;

}  // namespace

void QuickGridItemPanelBase::Describe(TypeBuilder<QuickGridItemPanelBase, UiBehaviour>& type) {
  type.Field("m_useEffect", &Self::m_useEffect, kSaved)
      .Field("m_effectTime", &Self::m_effectTime, kSaved)
      .Field("offset", &Self::offset, kSaved | kScript | kReadOnly)
      .Field("config", &Self::config, kScript | kReadOnly)
      .Field("line", &Self::line, kScript | kReadOnly)
      .Field("data", &Self::data, kScript | kReadOnly)
      .Property("go", &Self::Owner)
      .Property("tsf", &Self::GetRectTransform)
      .Property("index", &Self::index)
      .Property("isShow", &Self::isShow)
      .Property("curItem", &Self::curItem)
      .Property("height", &Self::height);
}

// 1 (y) for a vertical grid and 0 (x) otherwise, used as an index into sizes and scales.
int QuickGridItemPanelBase::Axis() const { return config->IsVertical(); }

int QuickGridItemPanelBase::height() const { return Truncate(GetRectTransform().Size()[Axis()]); }

QuickGridItemBase* QuickGridItemPanelBase::curItem() const { return config->Content().GetShowItem(data); }

void QuickGridItemPanelBase::Bind(QuickGridItemBase& cell) {
  if (m_index == cell.index) return Hide();
  data = cell.data;
  m_index = cell.index;
  line = cell.line;
  Refresh(true);
}

void QuickGridItemPanelBase::ToggleWaitFor(const Value& item) {
  // A second call with the same item leaves `data` none and so ends the wait.
  if (std::exchange(data, Value()) == item) return;
  data = item;
  line = -1;
  m_needRefresh = true;
}

void QuickGridItemPanelBase::Refresh() { Refresh(!config->fixHeightPanel); }

void QuickGridItemPanelBase::Refresh(bool needCalculateSize) {
  if (data.IsNone()) return;
  // Comes before the layout, since it may change the size that height() reads in Show.
  OnDataChange();
  if (!needCalculateSize) return;
  Show();
  config->Content().ReCalculateSize();
  Place();
  config->Content().ArrangeMask();
}

void QuickGridItemPanelBase::Show() {
  EndEffect();
  m_needRefresh = true;
  // Read before the object is activated, as isShow() would be true afterwards. A panel that is
  // already open moves to its new line at full size.
  const bool grows = m_useEffect && !isShow();
  Owner().SetActive(true);
  if (!grows) {
    offset = height();
    return;
  }
  GetTransform().SetLocalScale(config->IsVertical() ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
  ScaleTo(1).SetDelay(kOpeningDelay);
}

void QuickGridItemPanelBase::Place() {
  QuickGridContent& content = config->Content();
  const Vector2 size = GetRectTransform().SizeDelta();
  // Half a cell beyond the line's position: a line at y = -50 with cells 100 high puts the panel
  // at -100.
  GetTransform().SetLocalPosition(
      config->IsVertical()
          ? Vector3(-0.5f * size.x, content.GetPosY(line) - static_cast<float>(HalfOf(config->cellHeight)), 0)
          : Vector3(content.GetPosX(line) + static_cast<float>(HalfOf(config->cellWidth)), 0.5f * size.y, 0));
}

void QuickGridItemPanelBase::Hide() {
  if (QuickGridMask* mask = config->UsedMask()) mask->Hide();
  if (!m_useEffect) return RealHide();
  // EndEffect would put the scale back to 1; a bare Kill lets the closing start from the scale
  // that an unfinished opening has reached.
  if (_effect) _effect->Kill();
  ScaleTo(0).OnComplete([panel = Ref(this), extent = height()] {
    if (!panel || !panel->config) return;
    panel->RealHide();
    panel->offset = extent;
  });
}

void QuickGridItemPanelBase::RealHide() {
  EndEffect();
  if (QuickGridMask* mask = config->UsedMask()) mask->Hide();
  m_index = -1;
  data = Value();
  // Inactive before the content is measured, so that ReCalculateSize finds the panel closed.
  Owner().SetActive(false);
  config->Content().ReCalculateSize();
  m_needRefresh = true;
}

Tween& QuickGridItemPanelBase::ScaleTo(float scale) {
  _effect = &Tweens::ScaleOnAxis(GetTransform(), Axis(), scale, m_effectTime);
  return _effect->OnUpdate([panel = Ref(this), axis = Axis(), extent = static_cast<float>(height())] {
    if (!panel) return;
    panel->m_needRefresh = true;
    // An extent of 200 at a scale of 0.25 pushes the lines by 50.
    panel->offset = RoundToInt(extent * panel->GetTransform().LocalScale()[axis]);
  });
}

/// An effect that went on would undo whatever has happened to the panel since it began.
void QuickGridItemPanelBase::EndEffect() {
  if (!_effect) return;
  std::exchange(_effect, nullptr)->Kill();
  Vector3 scale = GetTransform().LocalScale();
  scale[Axis()] = 1;
  GetTransform().SetLocalScale(scale);
}

void QuickGridMask::Describe(TypeBuilder<QuickGridMask, ScriptComponent>& type) {
  type.Method("Show", &Self::Show).Method("Hide", &Self::Hide);
}

void QuickGridMask::SetShown(bool shown) {
  // Stored first, because activating the object can lead to Start, which applies it.
  _shown = shown;
  Owner().SetActive(shown);
}

void QuickGridMask::Update() {
  if (config) GetTransform().SetPosition(config->GetTransform().Position());
}

}  // namespace parlour
