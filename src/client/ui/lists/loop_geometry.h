#pragma once

#include <vector>

#include "base/maths.h"

// The arithmetic of the loop list. A line holds `cellsPerLine` cells across the axis of scrolling; places are
// anchored positions from the content's centre.

namespace parlour {

/// Where a cell of the free layout sits: lines from the content's start, each filled from its top or left.
Vector2 PlaceInLines(int index, int cellsPerLine, bool vertical, Vector2 cell, Vector2 content);

/// The places along the axis of `count` centred cells: outwards from the middle, on alternating sides.
std::vector<float> CentredOffsets(int count, float extent);

enum class RingStep { None, Forward, Backward };

/// Whether the ring turns a line. `lead` is how far the view stands beyond `prevPos`, the ring's own place; both grow
/// more negative towards the list's end, which the ring passes by no more than `maxPrevPos`. Between the two
/// thresholds the ring keeps from `buffer` to `buffer` + 1 lines behind the view.
RingStep NextRingStep(float lead, float prevPos, float cell, int buffer, float maxPrevPos);

}  // namespace parlour
