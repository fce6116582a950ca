/*
 * Finds members along a class's chain of bases and carries out calls on described methods. FitOf
 * scores an overload for the given arguments, and Call then coerces them and invokes it. Both read
 * arguments through ArgumentOf, so the score is taken on the same values, defaults included, that
 * the call will use. Nothing here changes a TypeInfo or the caller's arguments.
 */
#include "platform/meta/type_info.h"

#include <algorithm>

#include "base/error.h"

namespace parlour {
namespace {

// Keeps the first result and drops later ones. With no result the value stays none, which is what
// Call then returns.
struct FirstResult final : ResultSink {
  void Add(Value&& result) override {
    if (!std::exchange(taken, true)) value = std::move(result);
  }
  Value value;
  bool taken = false;
};

template <class Member>
const Member* FindNamed(const TypeInfo* type, std::vector<Member> Members::*list, std::string_view name) {
  // Goes from the class itself towards its bases and stops at the first match; this is how a
  // derived member hides a base's.
  for (; type; type = type->Base()) {
    const auto& members = type->Own().*list;
    if (const auto found = std::ranges::find(members, name, &Member::name); found != members.end()) return &*found;
  }
  return nullptr;
}

// A none argument takes the default just as a missing one does. The result may refer to the
// caller's value or to the shared default, so copy it before coercing.
const Value& ArgumentOf(const Method& method, std::span<const Value> arguments, size_t parameter) {
  static const Value none;
  const Value& given = parameter < arguments.size() ? arguments[parameter] : none;
  const Value* fallback = method.DefaultOf(parameter);
  return given.IsNone() && fallback ? *fallback : given;
}

}  // namespace

double Arguments::Number(size_t parameter) { return At(parameter).As<double>(); }

// Tries the signed form first. An unsigned value keeps its bits, so 2^64 - 1 comes back as -1.
int64_t Arguments::Integer(size_t parameter) {
  Value& value = At(parameter);
  const auto* number = value.If<int64_t>();
  return number ? *number : static_cast<int64_t>(value.As<uint64_t>());
}

bool Arguments::Flag(size_t parameter) { return At(parameter).As<bool>(); }

std::string_view Arguments::Text(size_t parameter) { return At(parameter).As<std::string>(); }

Object* Arguments::ObjectAt(size_t parameter) { return At(parameter).AsObject(); }

const Value* Method::DefaultOf(size_t parameter) const {
  // Defaults line up with the end: three parameters and one default give first = 2, so only
  // parameter 2 has one.
  const size_t first = signature.parameters.size() - defaults.size();
  return parameter >= first ? &defaults[parameter - first] : nullptr;
}

int Method::FitOf(std::span<const Value> arguments) const {
  if (isVariadic) return 0;
  if (arguments.size() > signature.parameters.size()) return kNoFit;
  // An overload that takes exactly the arguments given is better than one that fills some in.
  int total = static_cast<int>(signature.parameters.size() - arguments.size());
  for (size_t i = 0; i < signature.parameters.size(); ++i) {
    const int fit = parlour::FitOf(ArgumentOf(*this, arguments, i), *signature.parameters[i]);
    // kNoFit is -1, so adding it to the total would make a misfit look better than a match.
    if (fit == kNoFit) return kNoFit;
    total += fit;
  }
  return total;
}

Value Method::Call(void* self, std::span<const Value> arguments) const {
  FirstResult result;
  // Copying an object calls a setter for every saved field, so that case does not allocate.
  if (!isVariadic && signature.parameters.size() == 1) {
    Value argument = ArgumentOf(*this, arguments, 0);
    Coerce(argument, *signature.parameters[0]);
    CoercedArguments given({&argument, 1});
    invoke(*this, self, given, result);
    return std::move(result.value);
  }
  std::vector<Value> coerced;
  if (isVariadic) coerced.assign(arguments.begin(), arguments.end());
  for (size_t i = 0; i < signature.parameters.size(); ++i) {
    Coerce(coerced.emplace_back(ArgumentOf(*this, arguments, i)), *signature.parameters[i]);
  }
  // Made only after the vector is full, because it keeps a span that further growth would leave
  // dangling.
  CoercedArguments given(coerced);
  invoke(*this, self, given, result);
  return std::move(result.value);
}

std::string_view TypeInfo::Namespace() const {
  const size_t dot = _name.rfind('.');
  // "Engine.UI.Image" gives "Engine.UI".
  return _name.substr(0, dot == _name.npos ? 0 : dot);
}

const Field* TypeInfo::FindField(std::string_view name) const { return FindNamed(this, &Members::fields, name); }

const MethodGroup* TypeInfo::FindMethod(std::string_view name) const {
  return FindNamed(this, &Members::methods, name);
}

const MethodGroup* TypeInfo::FindOperator(Operator which) const {
  const MethodGroup& group = Own().operators[static_cast<size_t>(which)];
  // The nearest class with any overload supplies the whole group; overloads from its bases are not
  // merged in.
  if (!group.overloads.empty()) return &group;
  return _base ? _base->FindOperator(which) : nullptr;
}

const int64_t* TypeInfo::FindConstant(std::string_view name) const {
  const Constant* constant = FindNamed(this, &Members::constants, name);
  return constant ? &constant->value : nullptr;
}

Ref<Object> TypeInfo::Create() const {
  if (!Own().create) throw Error("{} cannot be created", _name);
  return Own().create();
}

}  // namespace parlour
