#include "platform/meta/describe.h"

#include <algorithm>

namespace parlour {
namespace {

Method ToMethod(const detail::Binding& binding, unsigned access = kScript, const Defaults* defaults = nullptr) {
  if (!binding.invoke) return {};
  Method method{binding.invoke, *binding.signature, binding.target, binding.isStatic, binding.isVariadic, access};
  if (!defaults) return method;

  const auto parameters = method.signature.parameters;
  if (defaults->values.size() > parameters.size()) throw Error("a method has more defaults than parameters");
  method.defaults = defaults->values;
  for (size_t i = parameters.size() - method.defaults.size(); Value & value : method.defaults) {
    Coerce(value, *parameters[i++]);
  }
  return method;
}

}  // namespace

void MemberCollector::ListSaved(const TypeInfo* base) {
  if (base) _members.saved = base->SavedFields();
  for (const Field& field : _members.fields) {
    if (field.access & kSaved) _members.saved.push_back(&field);
  }
}

void MemberCollector::AddField(std::string_view name, const Binding& get, const Binding& set, unsigned access,
                               Field::Copier copyStraight) {
  if ((access & kSaved) && !set.invoke) throw Error("the saved field {} cannot be written", name);
  _members.fields.push_back({name, access, ToMethod(get), ToMethod(set), copyStraight});
}

void MemberCollector::AddMethod(std::string_view name, const Binding& binding, unsigned access,
                                const Defaults* defaults) {
  auto& groups = _members.methods;
  auto group = std::ranges::find(groups, name, &MethodGroup::name);
  if (group == groups.end()) group = groups.insert(group, {name});
  group->overloads.push_back(ToMethod(binding, access, defaults));
}

void MemberCollector::AddConstructor(const Binding& binding, const Defaults* defaults) {
  _members.constructors.name = "New";
  _members.constructors.overloads.push_back(ToMethod(binding, kScript, defaults));
}

void MemberCollector::AddOperator(Operator which, const Binding& binding) {
  constexpr std::array<std::string_view, kOperatorCount> kNames{"[]", "[]=", "#", "()", "+", "-", "*", "/", "-", "=="};
  MethodGroup& group = _members.operators[static_cast<size_t>(which)];
  group.name = kNames[static_cast<size_t>(which)];
  group.overloads.push_back(ToMethod(binding));
}

}  // namespace parlour
