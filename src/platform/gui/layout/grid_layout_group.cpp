/*
 * Lays out children in equal cells by first settling how many cells fit on a line, then turning
 * each child's index into a column and a row. Measure and Arrange share the same cell counts and
 * extents. Widths must be settled before heights, because an unconstrained grid derives its rows
 * from the current width.
 */
#include "platform/gui/layout/grid_layout_group.h"

namespace parlour {
namespace {

/// Keeps rounding from pushing out a cell that just fits.
constexpr float kSlack = 1e-3f;

// Rounds up, so 7 cells at 3 per line take 3 lines.
int LinesFor(int cells, int cellsPerLine) { return cells > 0 ? (cells - 1) / cellsPerLine + 1 : 0; }

}  // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup, LayoutGroup>& type) {
  type.Property("cellSize", &Self::CellSize, &Self::SetCellSize, kSaved | kScript)
      .Property("spacing", &Self::Spacing, &Self::SetSpacing, kSaved | kScript)
      .Property("startCorner", &Self::StartCorner, &Self::SetStartCorner, kSaved | kScript)
      .Property("startAxis", &Self::StartAxis, &Self::SetStartAxis, kSaved | kScript)
      .Property("constraint", &Self::GetConstraint, &Self::SetConstraint, kSaved | kScript)
      .Property("constraintCount", &Self::ConstraintCount, &Self::SetConstraintCount, kSaved | kScript);
}

LayoutSizes GridLayoutGroup::Measure(int axis) {
  const int count = static_cast<int>(Members().size());
  const auto size = [&](int cells) { return Padding().Total(axis) + Extent(axis, cells); };
  if (const auto cells = ConstrainedCells(axis, count)) return {size(*cells), size(*cells)};
  // Left free it would be square, but it makes do with any width.
  if (axis == 0) return {size(1), size(Truncate(std::ceil(std::sqrt(count))))};
  // Wrapping follows the width that the rectangle has now, so this holds only after the width
  // pass.
  const float height = size(LinesFor(count, Capacity(0)));
  return {height, height};
}

void GridLayoutGroup::Arrange(int axis) {
  const std::vector<RectTransform*> members = Members();
  const int count = static_cast<int>(members.size());
  if (count == 0) return;

  const int lineAxis = _startAxis == Axis::Vertical;
  // Capping at the number of children keeps empty cells out of the extent, so a short single line
  // is still aligned by what it really holds.
  const int perLine = std::min(count, ConstrainedCells(lineAxis, count).value_or(Capacity(lineAxis)));
  const glm::ivec2 cells =
      lineAxis == 0 ? glm::ivec2(perLine, LinesFor(count, perLine)) : glm::ivec2(LinesFor(count, perLine), perLine);
  // The columns may depend on the height, so the second pass places both axes.
  for (int each = 0; each <= axis; ++each) {
    // Bit 0 of the corner means right and bit 1 means lower, matching the axis numbers. UpperRight
    // is 1, so only the columns run backwards.
    const bool reversed = (static_cast<int>(_startCorner) >> each) & 1;
    const float start = StartOf(each, Extent(each, cells[each]));
    for (int i = 0; i < count; ++i) {
      const int cell = each == lineAxis ? i % perLine : i / perLine;
      const auto steps = static_cast<float>(reversed ? cells[each] - 1 - cell : cell);
      Place(*members[i], each, start + steps * (_cellSize[each] + _spacing[each]), _cellSize[each]);
    }
  }
}

int GridLayoutGroup::Capacity(int axis) const {
  const float step = _cellSize[axis] + _spacing[axis];
  // Cells that do not advance all fit on one line; this also avoids dividing by zero.
  if (step <= 0) return std::numeric_limits<int>::max();
  // A line has one gap fewer than cells, so one spacing is added to the room. With 320 inside,
  // cells of 100 and gaps of 10, 330 / 110 gives 3.
  return std::max(1, Truncate((InnerSize(axis) + _spacing[axis] + kSlack) / step));
}

std::optional<int> GridLayoutGroup::ConstrainedCells(int axis, int children) const {
  if (_constraint != Constraint::FixedColumnCount && _constraint != Constraint::FixedRowCount) return std::nullopt;
  const int fixedAxis = _constraint == Constraint::FixedRowCount;
  // The other axis follows from the children: 7 of them in 2 fixed columns need 4 rows.
  return axis == fixedAxis ? _constraintCount : LinesFor(children, _constraintCount);
}

float GridLayoutGroup::Extent(int axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

}  // namespace parlour
