#pragma once

#include "client/ui/lists/quick_grid_item.h"
#include "platform/motion/tween.h"

namespace parlour {

/// Slides the cells of the QuickGrid on its object in, one after another, whenever that gets new data.
class QuickGridTweenBase : public ScriptComponent {
  PARLOUR_CLASS(QuickGridTweenBase, ScriptComponent, "quenfold.UI.QuickGridTweenBase");

  /// Where a cell starts: at `offset`, or away from its place by it along both axes or one.
  enum class PosType { Pos, Offset, OffsetX, OffsetY };

  /// `index` is the cell's slot in the pool, and `position` its place.
  void Play(int index, QuickGridItemBase& cell, Vector2 position, bool isLast);
  /// Puts every cell in its place at once.
  void Stop();
  Vector2 GetFormPos(Vector2 position) const;

  Ref<QuickGrid> config;
  /// In seconds: one cell's tween, and the delays for each line and each cell.
  float interval = 0.4f;
  float lineRowDelay = 0.1f;
  float cellDelay = 0.1f;
  /// What a cell fades in from.
  float alpha = 1;
  PosType posType = PosType::Offset;
  Vector2 offset{0};
  Ease easeType = Ease::OutExpo;
  /// The grid neither recycles nor takes drags meanwhile.
  bool isTweening = false;

 protected:
  virtual void PlayLineTween(int index, QuickGridItemBase& cell, Vector2 position, bool isLast);
  virtual void PlayRowTween(int index, QuickGridItemBase& cell, Vector2 position, bool isLast);
  virtual void PlayCellTween(int index, QuickGridItemBase& cell, Vector2 position, bool isLast);
  /// A subclass must activate the cell, and clear `isTweening` after the last.
  virtual void PlayCustom(int /*index*/, QuickGridItemBase& /*cell*/, Vector2 /*position*/, bool /*isLast*/) {}

 private:
  void Update() override;
  Tween& Slide(QuickGridItemBase& cell, Vector2 position, float delay, bool isLast);
  float LineDelay(int index, const QuickGridItemBase& cell) const;
  Action Entrance(QuickGridItemBase& cell) const;
  void OnSlideComplete(QuickGridItemBase& cell, bool isLast);
  void Finish();

  std::vector<Ref<Tween>> _slides;
};

PARLOUR_ENUM(QuickGridTweenBase::PosType, "quenfold.UI.QuickGridTweenBase.PosType", {"Pos", Pos}, {"Offset", Offset},
             {"OffsetX", OffsetX}, {"OffsetY", OffsetY});

}  // namespace parlour
