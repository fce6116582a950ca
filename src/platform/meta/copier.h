#pragma once

#include <unordered_map>

#include "platform/meta/describe.h"

namespace parlour {

/// Carries saved fields from originals over to their copies. Records are copied too. A reference to an original is
/// re-pointed to its copy, and any other reference is kept.
class Copier {
 public:
  /// `copy` is of the same class as `original`.
  void Pair(Object& original, Object& copy);
  /// Fills the copies in the order paired.
  void Fill();

 private:
  void CopyFields(Object& original, Object& copy);
  Value CopyValue(const Value& value);
  Object* CopyOf(const Object& original) const;

  std::vector<std::pair<Object*, Object*>> _pairs;
  /// The pairs by their originals. Sorted once, it costs less than a map that grows with every object of a tree.
  std::vector<std::pair<const Object*, Object*>> _byOriginal;
  /// The copies of records, by their originals.
  std::unordered_map<const Object*, Ref<Object>> _records;
};

/// Whether anything holds a Ref to one of the objects, beyond the number given for it and those in the saved
/// fields of the objects themselves.
/// It collects, so it may be asked between frames only.
bool IsReferencedFromOutside(std::unordered_map<Object*, int> known);

}  // namespace parlour
