#pragma once

#include <concepts>

// The arithmetic of the recycling grid. It is in integers that truncate toward zero, which scripts rely on.
// A line is a row of a vertical grid or a column of a horizontal one.

namespace parlour {

struct GridExtent {
  int width = 0;
  int height = 0;
};

struct GridShape {
  int CellAlong() const { return vertical ? cell.height : cell.width; }
  int ClipAlong() const { return vertical ? clip.height : clip.width; }

  bool vertical;
  GridExtent cell;
  /// The visible area.
  GridExtent clip;
  int cellsPerLine;
};

struct GridMeasure {
  int totalRows = 0;
  int width = 0;
  int height = 0;
  /// The centre of the first cell, from the content's centre.
  int constOffsetX = 0;
  int constOffsetY = 0;
  /// How far the content is moved to show its start.
  int constOffsetW = 0;
  int constOffsetH = 0;
};

/// The room that an open item panel makes: the lines after `line` lie further on by `offset`.
struct GridGap {
  int line = 0;
  int offset = 0;
};

/// Half an extent, truncated toward zero like the rest.
template <std::integral Integer>
constexpr Integer HalfOf(Integer extent) {
  return extent / 2;
}

/// The lines that a pool needs to cover the view wherever it stands.
int LinesForView(int clip, int cell);
/// `panelExtent` is added along the axis. Throws when the content would be larger than an integer.
GridMeasure MeasureGrid(const GridShape& shape, int count, int panelExtent);

/// How far a line lies from the first.
int StartOfLine(int line, int cell, GridGap gap);
/// The first line that is not wholly before a view scrolled so far.
int FirstVisibleLine(int scrolled, int cell, GridGap gap);
/// The line that starts the view when it moves to an index.
int LineToStartAt(int index, int cellsPerLine, int totalRows, int poolLines);
/// The index that a slot of the ring shows while `firstLine` is the first one held.
int IndexOfSlot(int slot, int firstLine, int cellsPerLine, int poolLines);

}  // namespace parlour
