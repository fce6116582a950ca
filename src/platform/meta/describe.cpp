/*
 * Builds the run-time description of a class from bindings that carry no static types. The Add
 * functions append to `_members` and remember the member just added, which NameParameters and
 * NameHeldClass then annotate, so those calls must directly follow the member they mean. Mistakes
 * in a description are thrown as errors while it is being built. ListSaved comes last, since it
 * gathers pointers to the finished fields.
 */
#include "platform/meta/describe.h"

#include <algorithm>

namespace parlour {
namespace {

// An empty binding gives an empty Method. That is how a read-only field ends up without a setter.
Method ToMethod(const detail::Binding& binding, unsigned access = kScript, const Defaults* defaults = nullptr) {
  if (!binding.invoke) return {};
  Method method{binding.invoke, *binding.signature,   binding.target, binding.isStatic, binding.isVariadic,
                access,         binding.callOnNumbers};
  if (!defaults) return method;

  const auto parameters = method.signature.parameters;
  if (defaults->values.size() > parameters.size()) throw Error("a method has more defaults than parameters");
  method.defaults = defaults->values;
  // Defaults belong to the last parameters: with five parameters and two defaults, `i` starts at 3
  // and the values are coerced to the types of parameters 3 and 4. The check above keeps this
  // subtraction from wrapping round.
  for (size_t i = parameters.size() - method.defaults.size(); Value & value : method.defaults) {
    Coerce(value, *parameters[i++]);
  }
  return method;
}

// Descends into callbacks that have names in brackets. A callback given without brackets passes,
// so naming its parameters is optional.
void CheckNames(const Signature& signature, std::string_view names) {
  const std::vector<ParameterName> split = SplitParameterNames(names);
  if (split.size() != signature.parameters.size()) {
    throw Error("\"{}\" names {} parameters of {}", names, split.size(), signature.parameters.size());
  }
  for (size_t i = 0; i < split.size(); ++i) {
    const Signature* callback = signature.parameters[i]->signature;
    if (!split[i].inner.empty() && !callback) throw Error("\"{}\": {} is not a callback", names, split[i].name);
    if (callback && !split[i].inner.empty()) CheckNames(*callback, split[i].inner);
  }
}

}  // namespace

// Only commas outside brackets separate entries: "code, callback(success, text)" gives `code` and
// `callback`, the latter with the inner text "success, text", which CheckNames splits in turn. The
// results are views into `names`, so that text must outlive them.
std::vector<ParameterName> SplitParameterNames(std::string_view names) {
  std::vector<ParameterName> split;
  const auto trimmed = [](std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
  };
  while (!trimmed(names).empty()) {
    size_t end = 0;
    size_t open = names.npos;
    for (int depth = 0; end < names.size() && (depth > 0 || names[end] != ','); ++end) {
      if (names[end] == '(' && depth++ == 0) open = end;
      if (names[end] == ')' && --depth < 0) throw Error("\"{}\" closes a bracket that it did not open", names);
    }
    const std::string_view entry = names.substr(0, end);
    ParameterName name{trimmed(entry.substr(0, open))};
    if (open != entry.npos) {
      const std::string_view bracketed = trimmed(entry.substr(open + 1));
      if (bracketed.empty() || bracketed.back() != ')') throw Error("\"{}\" leaves a bracket open", entry);
      name.inner = bracketed.substr(0, bracketed.size() - 1);
    }
    if (name.name.empty()) throw Error("\"{}\" has a parameter without a name", names);
    split.push_back(name);
    // The last entry has no comma after it, so `end + 1` would pass the end of the text. With "a,
    // b" the first round drops 2 characters, and the second drops the 2 that are left rather than
    // 3. A trailing comma is accepted, as nothing but blanks follows it.
    names.remove_prefix(std::min(end + 1, names.size()));
  }
  return split;
}

void MemberCollector::NameParameters(std::string_view names) {
  // At most one of `_lastField` and `_last` is set, as each Add function clears what it does not
  // set. For a list or map of callbacks, the loop below steps through the element types until it
  // meets a signature.
  const ValueType* held = _lastField ? &_lastField->Type() : nullptr;
  while (held && !held->signature && held->element) held = held->element;
  if (held && !held->signature) throw Error("{}: \"{}\" names a callback, but the field holds none", _lastName, names);
  if (!_last && !held) throw Error("\"{}\" names the parameters of nothing", names);
  try {
    CheckNames(held ? *held->signature : _last->signature, names);
  } catch (const Error& mistake) {
    throw Error("{}: {}", _lastName, mistake.what());
  }
  (held ? _lastField->callbackNames : _last->parameterNames) = names;
}

void MemberCollector::NameHeldClass(std::string_view className) {
  if (!_lastField || _lastField->Type().kind != ValueKind::Object)
    throw Error("\"{}\" is the class of a field that holds objects, and {} is none", className, _lastName);
  _lastField->heldClass = className;
}

// Inherited fields come before the class's own, and Copier sets them in that order. The pointers
// lead into `_members.fields`, so this collector must outlive their users; ListMembers never
// destroys its builder.
void MemberCollector::ListSaved(const TypeInfo* base) {
  if (base) _members.saved = base->SavedFields();
  for (const Field& field : _members.fields) {
    if (field.access & kSaved) _members.saved.push_back(&field);
  }
}

void MemberCollector::AddField(std::string_view name, const Binding& get, const Binding& set, unsigned access,
                               Field::Copier copyStraight) {
  // Copying a saved field has to write it into the copy.
  if ((access & kSaved) && !set.invoke) throw Error("the saved field {} cannot be written", name);
  _members.fields.push_back({name, access, ToMethod(get), ToMethod(set), copyStraight});
  _last = nullptr;
  _lastField = &_members.fields.back();
  _lastName = name;
}

void MemberCollector::AddMethod(std::string_view name, const Binding& binding, unsigned access,
                                const Defaults* defaults) {
  auto& groups = _members.methods;
  auto group = std::ranges::find(groups, name, &MethodGroup::name);
  if (group == groups.end()) group = groups.insert(group, {name});
  group->overloads.push_back(ToMethod(binding, access, defaults));
  // Taken anew after each insertion, since growing the list may move the earlier overloads.
  _last = &group->overloads.back();
  _lastField = nullptr;
  _lastName = name;
}

void MemberCollector::AddConstructor(const Binding& binding, const Defaults* defaults) {
  _members.constructors.name = "New";
  _members.constructors.overloads.push_back(ToMethod(binding, kScript, defaults));
  _last = &_members.constructors.overloads.back();
  _lastField = nullptr;
  _lastName = "New";
}

void MemberCollector::AddOperator(Operator which, const Binding& binding) {
  // Indexed by the value of `which`, so the texts must stay in the order of the enumeration. Too
  // short a list would still compile and leave the last names empty.
  constexpr std::array<std::string_view, kOperatorCount> kNames{"[]", "[]=", "#", "()", "+", "-", "*", "/", "-", "=="};
  MethodGroup& group = _members.operators[static_cast<size_t>(which)];
  group.name = kNames[static_cast<size_t>(which)];
  group.overloads.push_back(ToMethod(binding));
  _last = nullptr;
  _lastField = nullptr;
}

}  // namespace parlour
