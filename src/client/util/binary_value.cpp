/*
 * Turns tagged bytes into a tree of values, measures such trees, and gives scripts live access to
 * array elements. Decoding and measuring keep their own stacks in vectors instead of recursing, so
 * deep nesting in the input does not use up the call stack. Elements that come from scripts pass
 * through CheckCanHold before they are stored, because the arrays count references and a cycle
 * would keep itself alive.
 */
#include "client/util/binary_value.h"

#include <unordered_map>
#include <unordered_set>

#include "base/bytes.h"
#include "base/utf.h"
#include "platform/meta/collections.h"

namespace parlour::Binary {
namespace {

// A tag and one payload byte, as for a Bool. An empty string takes 3 bytes and an empty array 5,
// so nothing decodable is shorter.
constexpr size_t kShortestValue = 2;

// The tag byte, plus a 4-byte length for an array or a 2-byte length for a string.
int HeaderSize(Kind kind) { return kind == Kind::KArray ? 5 : kind == Kind::KString ? 3 : 1; }

/// An array whose elements are still being read.
struct OpenArray {
  // Not owning: the array is held by the root or by the array that it was added to.
  Array* array;
  ByteReader body;
};

/// An array comes back empty, and is added to `open`. That may move `reader`, which is not used afterwards.
Ref<IValue> ReadValue(ByteReader& reader, std::vector<OpenArray>& open) {
  const auto tag = reader.Read<uint8_t>();
  switch (static_cast<Kind>(tag)) {
    case Kind::KBool: return New<Bool>(reader.Read<uint8_t>() != 0);
    case Kind::KByte: return New<Byte>(reader.Read<uint8_t>());
    case Kind::KInt16: return New<Int16>(reader.Read<int16_t>());
    case Kind::KInt32: return New<Int32>(reader.Read<int32_t>());
    case Kind::KInt64: return New<Int64>(reader.Read<int64_t>());
    case Kind::KFloat: return New<Float>(reader.Read<float>());
    // The length counts bytes of UTF-8, not characters, so it ends at 65535.
    case Kind::KString: return New<String>(DecodeUtf8(reader.Take(reader.Read<uint16_t>())));
    case Kind::KArray: {
      // Taking the whole body moves the outer reader past it at once, so the outer array later
      // goes on with the next sibling. It has to happen before the push, which may move that
      // reader.
      const ByteReader body(reader.Take(reader.Read<uint32_t>()));
      const auto array = New<Array>();
      open.push_back({array.Get(), body});
      return array;
    }
    // None and KNumber end here too, as they have no case above.
    default: throw Error("UnKnow Type Define:{}", tag);
  }
}

/// The elements of an array as scripts see them: live, and holding nothing that holds the array.
class Elements final : public CollectionOf<List, std::vector<Ref<IValue>>> {
 public:
  explicit Elements(Array& array) : CollectionOf(array.Value, &array), _array(array) {}

  Value At(int index) const override { return Box(Get()[CheckIndex(index, Count())]); }
  void SetAt(int index, Value element) override { Get()[CheckIndex(index, Count())] = Admitted(element); }
  void Insert(int index, Value element) override {
    // Checked before the list is touched, so a refused element leaves it unchanged. The index may
    // equal the count, which appends.
    Ref<IValue> admitted = Admitted(element);
    Get().insert(Get().begin() + CheckIndex(index, Count() + 1), std::move(admitted));
  }
  void RemoveAt(int index) override { Get().erase(Get().begin() + CheckIndex(index, Count())); }

 private:
  Value AsElement(Value value) const override { return Box(Unbox<Ref<IValue>>(value)); }
  Ref<IValue> Admitted(Value& element) const {
    auto value = Unbox<Ref<IValue>>(element);
    // An empty reference holds nothing and needs no check.
    if (value) _array.CheckCanHold(*value);
    return value;
  }

  // Kept alive by the collection's own reference to its owner.
  const Array& _array;
};

template <class T>
auto ContentOf(Value value) {
  // There is no conversion between kinds: an Int16 of 7 read through ToInt32 gives 0.
  const T* typed = Cast<T>(value.AsObject());
  return typed ? typed->Value : decltype(T::Value)();
}

}  // namespace

void IValue::Describe(TypeBuilder<IValue, Object>& type) {
  type.Property("Kind", &IValue::GetKind).Property("Size", &IValue::Size);
}

void Array::Describe(TypeBuilder<Array, IValue>& type) {
  const auto setValue = [](Array& array, std::vector<Ref<IValue>> elements) {
    // All elements are checked before any is stored, so a refusal keeps the old content whole.
    for (const Ref<IValue>& element : elements) {
      if (element) array.CheckCanHold(*element);
    }
    array.Value = std::move(elements);
  };
  type.Constructor<>()
      .Property(
          "Value", [](Array& array) { return Ref<List>(New<Elements>(array)); }, setValue, kScript)
      .Method("AddValue", &Array::AddValue)
      .Names("value");
}

// Sums the elements' payloads and headers, inner arrays first. For an Int16 and an array of one
// Byte, the inner array has size 1 + 1 = 2, and the outer one (2 + 1) + (2 + 5) = 10.
int Array::Size() const {
  struct Sum {
    const Array* array;
    size_t next = 0;
    int64_t size = 0;
  };
  // Scripts can put one array in many places, so each is summed once. It has no size while it is being summed.
  std::unordered_map<const Array*, std::optional<int>> sizes{{this, std::nullopt}};
  const auto summed = [&](const Array* array) {
    const std::optional<int> size = sizes[array];
    // Still without a size means that the array is further down the stack, so the walk has come
    // back to it.
    if (!size) throw Error("the array holds itself");
    return *size;
  };
  for (std::vector<Sum> sums{{this}}; !sums.empty();) {
    Sum& sum = sums.back();
    // The sum has 64 bits and is checked after each element, so one more int and header cannot
    // overflow it before this throws.
    if (sum.size > INT32_MAX) throw Error("the array is too large");
    if (sum.next == sum.array->Value.size()) {
      sizes[sum.array] = static_cast<int>(sum.size);
      sums.pop_back();
      continue;
    }
    const IValue& element = *sum.array->Value[sum.next];
    const auto* inner = Cast<Array>(&element);
    // At the first meeting the inner array is summed before anything is added. `next` stays put,
    // so the same element comes up again with its size known. The push may move `sum`, hence the
    // `continue`.
    if (inner && sizes.try_emplace(inner).second) {
      sums.push_back({inner});
      continue;
    }
    sum.size += int64_t{inner ? summed(inner) : element.Size()} + HeaderSize(element.GetKind());
    ++sum.next;
  }
  return summed(this);
}

void Array::AddValue(IValue& value) {
  CheckCanHold(value);
  Value.emplace_back(&value);
}

void Array::CheckCanHold(const IValue& value) const {
  // A walk over the arrays that the value holds, each once.
  std::vector<const Array*> open;
  // A value that is no array leaves the walk empty and is accepted at once.
  if (const auto* array = Cast<Array>(&value)) open.push_back(array);
  for (std::unordered_set<const Array*> seen; !open.empty();) {
    const Array* array = open.back();
    open.pop_back();
    if (array == this) throw Error("the array would hold itself");
    // Without this, arrays shared at many levels would be walked again along every path to them.
    if (!seen.insert(array).second) continue;
    for (const Ref<IValue>& element : array->Value) {
      if (const auto* inner = Cast<Array>(element.Get())) open.push_back(inner);
    }
  }
}

void Parser::Describe(TypeBuilder<Parser>& type) { type.Static("Decode", &Decode).Names("bytes"); }

Ref<IValue> Parser::Decode(ByteView bytes) {
  if (bytes.size() < kShortestValue) return nullptr;
  ByteReader reader(bytes);
  std::vector<OpenArray> open;
  const Ref<IValue> root = ReadValue(reader, open);
  // The innermost open array is read until fewer than 2 bytes of its body remain; a single
  // leftover byte is ignored. The bytes 8, 4 0 0 0, 1 1, 2 7 give an array with a body of 4 bytes,
  // holding the Bool true and the Byte 7.
  while (!open.empty()) {
    if (open.back().body.Remaining() < kShortestValue) {
      open.pop_back();
    } else {
      // Refers to the array itself and not to its entry in `open`, so it stays valid when
      // ReadValue makes `open` grow.
      Array& array = *open.back().array;
      array.Value.push_back(ReadValue(open.back().body, open));
    }
  }
  return root;
}

void Extension::Describe(TypeBuilder<Extension>& type) {
  type.Static("ToString", &ContentOf<String>)
      .Names("value")
      .Static("ToBool", &ContentOf<Bool>)
      .Names("value")
      .Static("ToByte", &ContentOf<Byte>)
      .Names("value")
      .Static("ToInt16", &ContentOf<Int16>)
      .Names("value")
      .Static("ToInt32", &ContentOf<Int32>)
      .Names("value")
      .Static("ToInt64", &ContentOf<Int64>)
      .Names("value")
      .Static("ToFloat", &ContentOf<Float>)
      .Names("value");
}

}  // namespace parlour::Binary
