#pragma once

#include "platform/gui/layout/layout_group.h"

namespace parlour {

/// Puts the children in equal cells.
class GridLayoutGroup : public LayoutGroup {
  PARLOUR_CLASS(GridLayoutGroup, LayoutGroup, "Engine.UI.GridLayoutGroup");

  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { Change(_cellSize, size); }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { Change(_spacing, spacing); }
  /// Where the first child lies, and along which axis the next ones follow.
  Corner StartCorner() const { return _startCorner; }
  void SetStartCorner(Corner corner) { Change(_startCorner, corner); }
  Axis StartAxis() const { return _startAxis; }
  void SetStartAxis(Axis axis) { Change(_startAxis, axis); }
  Constraint GetConstraint() const { return _constraint; }
  void SetConstraint(Constraint constraint) { Change(_constraint, constraint); }
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraintCount(int count) { Change(_constraintCount, std::max(1, count)); }

  LayoutSizes Measure(int axis) override;
  void Arrange(int axis) override;

 private:
  /// How many cells the rectangle has room for; at least one.
  int Capacity(int axis) const;
  /// How many cells an axis takes for so many children, when the constraint decides that.
  std::optional<int> ConstrainedCells(int axis, int children) const;
  float Extent(int axis, int cells) const;

  Vector2 _cellSize{100};
  Vector2 _spacing{0};
  Corner _startCorner = Corner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
};

PARLOUR_ENUM(GridLayoutGroup::Corner, "Engine.UI.GridLayoutGroup.Corner", {"UpperLeft", UpperLeft},
             {"UpperRight", UpperRight}, {"LowerLeft", LowerLeft}, {"LowerRight", LowerRight});
PARLOUR_ENUM(GridLayoutGroup::Axis, "Engine.UI.GridLayoutGroup.Axis", {"Horizontal", Horizontal},
             {"Vertical", Vertical});
PARLOUR_ENUM(GridLayoutGroup::Constraint, "Engine.UI.GridLayoutGroup.Constraint", {"Flexible", Flexible},
             {"FixedColumnCount", FixedColumnCount}, {"FixedRowCount", FixedRowCount});

}  // namespace parlour
