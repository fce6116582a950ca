#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// The names of the 32 layers. A mask has bit n set for layer n. At first 0 is "Default" and 5 is "UI".
class Layers {
  PARLOUR_STATIC_CLASS(Layers, "Engine.Layers");

  static constexpr int kCount = 32;
  static constexpr int kEverything = -1;

  static void SetName(int layer, std::string name);
  static const std::string& NameOf(int layer);
  /// -1 for an unknown name.
  static int Find(std::string_view name);
  /// Unknown names are left out.
  static int MaskOf(const std::vector<std::string>& names);
  static bool IsInMask(int layer, int mask) { return (static_cast<unsigned>(mask) >> layer) & 1; }
};

}  // namespace parlour
