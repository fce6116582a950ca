#pragma once

#include "platform/meta/type_info.h"

namespace parlour {

using TypeList = std::span<const TypeInfo* const>;

template <class... Ts>
inline constexpr std::array<const TypeInfo*, sizeof...(Ts)> kTypeList{&TypeOf<Ts>()...};

/// Finds classes by name, for templates and scripts. Each folder offers a table of its types, and the program adds the
/// tables at its start. Main thread only.
class TypeCatalog {
 public:
  /// Adding a type again changes nothing. Two types of one name are an error.
  static void Add(TypeList types);
  /// By exact full name; null when there is none.
  static const TypeInfo* Find(std::string_view name);
  /// In the order added.
  static TypeList All();
};

TypeList MetaTypes();

}  // namespace parlour
