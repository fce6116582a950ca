#pragma once

#include <compare>

#include "platform/meta/describe.h"

namespace parlour {

/// The named layers that canvases and renderers are drawn in, from back to front.
class SortingLayers {
  PARLOUR_STATIC_CLASS(SortingLayers, "Engine.SortingLayers");

  static constexpr const char* kDefault = "Default";

  /// The default layer comes first unless the list places it.
  static void SetNames(std::vector<std::string> names);
  static std::vector<std::string> Names();
  /// An unknown name stands for the default layer, with a warning the first time.
  static int IndexOf(std::string_view name);
};

/// Of two things that one camera sees, the lesser is drawn first.
struct DrawOrder {
  int layer = 0;
  int order = 0;
  /// Grows toward the camera.
  float nearness = 0;
  /// Settles ties: what became live later is drawn later.
  uint64_t serial = 0;

  auto operator<=>(const DrawOrder&) const = default;
};

}  // namespace parlour
