#pragma once

#include "client/host/core/singletons.h"
#include "client/ui/component_cache.h"
#include "platform/meta/type_catalog.h"

namespace parlour {

/// The name of a class in the module "ComponentCache": the two parts, with "_" for every ".".
constexpr std::array<char, 96> CacheClassName(std::string_view first, std::string_view second) {
  std::array<char, 96> name{};
  auto end = std::ranges::copy(std::string_view("ComponentCache."), name.begin()).out;
  for (const std::string_view part : {first, second}) end = std::ranges::replace_copy(part, end, '.', '_').out;
  return name;
}

/// A T under the name that it has in the view table.
template <class T>
class Injection : public Object {
  static constexpr auto kName = CacheClassName("Injection_", T::kTypeName);
  PARLOUR_CLASS(Injection, Object, kName.data()) {
    type.Field("name", &Self::name, kSaved | kScript).Field("value", &Self::value, kSaved | kScript);
  }

  std::string name;
  Ref<T> value;
};

/// An entry of one list, whose class scripts know as "<kind>_Injection".
template <class T, InstantiationName kind>
class InjectionRecord final : public Injection<T> {
  static constexpr auto kName = CacheClassName(kind.text, "_Injection");
  PARLOUR_CLASS(InjectionRecord, Injection<T>, kName.data()) { type.template Constructor<>(); }
};

/// An unwritten list is only read through its field. The classes of an unregistered one's entries are in no module.
enum class CacheListUse { Full, Unwritten, Unregistered };

/// The row of ComponentCache::lists for the field of that name.
template <InstantiationName field, class T, InstantiationName kind, CacheListUse use = CacheListUse::Full>
constexpr ComponentCache::ListKind CacheList() {
  using Record = InjectionRecord<T, kind>;
  const auto describe = [](TypeBuilder<ComponentCache, ScriptComponent>& type) {
    const auto replace = [](ComponentCache& cache, Absentable<std::vector<Ref<Record>>> entries) {
      cache.Entries<Record>() = std::move(entries.items);
    };
    type.Property(field.text, &ComponentCache::Entries<Record>, replace, kSaved | kScript);
  };
  const auto write = [](ComponentCache& cache, Table& target) {
    const auto& entries = cache.Entries<Record>();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (const Record* entry = entries[i].Get()) target.Set(entry->name, entry->value);
    }
  };
  return {kTypeList<Injection<T>, Record>, use != CacheListUse::Unregistered, describe,
          use == CacheListUse::Unwritten ? nullptr : +write};
}

}  // namespace parlour
