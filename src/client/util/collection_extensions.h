/*
 * Tests sequences for emptiness and joins their elements into one text, for whatever type
 * std::begin and std::end accept. An absent optional counts as empty.
 */
#pragma once

#include "platform/meta/convert.h"

namespace parlour {

class CollectionExtensions {
 public:
  template <class Sequence>
  static bool IsNullOrEmpty(const Sequence& sequence) {
    return std::begin(sequence) == std::end(sequence);
  }
  template <class Sequence>
  static bool IsNullOrEmpty(const std::optional<Sequence>& sequence) {
    return !sequence || IsNullOrEmpty(*sequence);
  }

  /// A missing element counts as the empty text.
  template <class Sequence>
  static std::string JoinToString(const Sequence& sequence, std::string_view separator = {}) {
    std::string text;
    // `before` is empty for the first element and the separator from then on, so 1, 2, 3 joined
    // with "," give "1,2,3".
    for (std::string_view before; const auto& element : sequence) {
      text.append(std::exchange(before, separator)).append(Box(element).ToString());
    }
    return text;
  }
};

}  // namespace parlour
