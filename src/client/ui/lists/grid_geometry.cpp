/*
 * Works out a grid's content size, where its lines start, which line is visible first and which
 * index a pooled slot shows. The functions keep no state; they compute in 64 bits where a sum or
 * product could overflow and narrow the result through Saturated().
 */
#include "client/ui/lists/grid_geometry.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/error.h"

namespace parlour {
namespace {

// The limit is half of INT_MAX, so the sum of two results still fits an int.
int Saturated(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, -INT_MAX / 2, INT_MAX / 2)); }

// 10 by 3 gives 4, and 9 by 3 gives 3. Adding the remainder test avoids the overflow that count +
// divisor - 1 could cause. The divisor must not be 0.
int DivideUp(int count, int divisor) { return count / divisor + (count % divisor != 0); }

}  // namespace

// The extra line covers a view that starts inside a line: a clip of 100 over cells of 30, scrolled
// by 25, touches 5 lines, not 4.
int LinesForView(int clip, int cell) { return Saturated(int64_t{DivideUp(clip, cell)} + 1); }

GridMeasure MeasureGrid(const GridShape& shape, int count, int panelExtent) {
  GridMeasure measure{.totalRows = DivideUp(count, shape.cellsPerLine)};
  const int64_t along = int64_t{shape.CellAlong()} * measure.totalRows + panelExtent;
  const int64_t across = int64_t{shape.vertical ? shape.cell.width : shape.cell.height} * shape.cellsPerLine;
  // A value that saturation would change is out of range, so it is refused here rather than
  // silently shortened.
  if (Saturated(along) != along || Saturated(across) != across) throw Error("the grid's content would be too large");

  const auto& [clipWidth, clipHeight] = shape.clip;
  measure.width = std::max(Saturated(shape.vertical ? across : along), clipWidth);
  measure.height = std::max(Saturated(shape.vertical ? along : across), clipHeight);
  measure.constOffsetX = Saturated((int64_t{shape.cell.width} - measure.width) / 2);
  measure.constOffsetY = Saturated((int64_t{measure.height} - shape.cell.height) / 2);
  measure.constOffsetW = Saturated((shape.vertical ? across : int64_t{measure.width} - clipWidth) / 2);
  measure.constOffsetH = Saturated((shape.vertical ? int64_t{measure.height} - clipHeight : across) / 2);
  return measure;
}

int StartOfLine(int line, int cell, GridGap gap) {
  return Saturated(int64_t{line} * cell + (line > gap.line ? gap.offset : 0));
}

int FirstVisibleLine(int scrolled, int cell, GridGap gap) {
  const int line = std::max(scrolled / cell, 0);
  return line <= gap.line ? line : std::max(Saturated((int64_t{scrolled} - gap.offset) / cell), gap.line + 1);
}

int LineToStartAt(int index, int cellsPerLine, int totalRows, int poolLines) {
  const int line = index / cellsPerLine;
  return totalRows - line < poolLines ? std::max(totalRows - poolLines + 1, 0) : line;
}

int IndexOfSlot(int slot, int firstLine, int cellsPerLine, int poolLines) {
  const int64_t firstSlot = int64_t{cellsPerLine} * (firstLine % poolLines);
  const int64_t wrapped = slot < firstSlot ? int64_t{cellsPerLine} * poolLines : 0;
  return Saturated(int64_t{cellsPerLine} * firstLine + slot - firstSlot + wrapped);
}

}  // namespace parlour
