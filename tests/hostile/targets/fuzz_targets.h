#pragma once

#include <span>
#include <string_view>

namespace parlour {

/// A reader of outside bytes. It may throw for any input; it must not crash, hang or leak. It needs a World.
struct FuzzTarget {
  /// Also the name of its folder in tests/hostile/cases.
  std::string_view name;
  void (*read)(std::string_view bytes);
};

std::span<const FuzzTarget> FuzzTargets();

/// Feeds one input, and frees what it left.
void Feed(const FuzzTarget& target, std::string_view bytes);

}  // namespace parlour
