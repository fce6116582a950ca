/*
 * Computes where cells sit and when the ring of clones turns, from the arguments alone.
 */
#include "client/ui/lists/loop_geometry.h"

#include <cstdlib>

namespace parlour {

Vector2 PlaceInLines(int index, int cellsPerLine, bool vertical, Vector2 cell, Vector2 content) {
  const auto [line, position] = std::div(index, cellsPerLine);
  const Vector2 place = vertical ? Vector2(position, line) : Vector2(line, position);
  return {cell.x / 2 - content.x / 2 + cell.x * place.x, content.y / 2 - cell.y / 2 - cell.y * place.y};
}

std::vector<float> CentredOffsets(int count, float extent) {
  std::vector<float> offsets;
  for (int i = 0; i < count; ++i) {
    // The cells stand in pairs on either side of the centre, which an odd count gives to its first cell.
    const bool isEven = count % 2 == 0;
    // In units of the extent, 4 cells give -0.5, 0.5, -1.5, 1.5, and 3 cells give 0, -1, 1.
    const int pair = (isEven ? i : i + 1) / 2;
    const float cells = static_cast<float>(pair) + (isEven ? 0.5f : 0);
    offsets.push_back((i % 2 == count % 2 ? -cells : cells) * extent);
  }
  return offsets;
}

RingStep NextRingStep(float lead, float prevPos, float cell, int buffer, float maxPrevPos) {
  const auto lines = static_cast<float>(buffer);
  // With cells of 100 and a buffer of 2, a lead of -300 turns the ring forward. That raises the
  // lead to -200, which does not yet turn it back, so the ring cannot flip to and fro.
  if (lead <= -cell * (lines + 1) && prevPos > -maxPrevPos) return RingStep::Forward;
  return lead > -cell * lines && RoundToInt(prevPos) < 0 ? RingStep::Backward : RingStep::None;
}

}  // namespace parlour
