/*
 * Turns the bytes of a binary object stream into a Graph, a table from id to Instance. Read makes
 * one Reader, which checks the header and then takes records up to the End record. ReadObject
 * enters each object under its id, and ReadItems calls it again for an object that stands inside
 * another, so that the outer list holds just a Reference. Records do not say how long they are, so
 * even a value that is dropped must be consumed to its exact size, or all that follows is misread.
 */
#include "client/game/object_stream.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/error.h"

namespace parlour::object_stream {
namespace {

/// Three times what the largest map holds.
constexpr int64_t kMaxItems = 2'000'000;
constexpr uint8_t kFirstArrayKindWithOffsets = 3;

class Reader {
 public:
  Reader(std::string_view bytes, std::span<const Class> known) : _bytes(bytes), _known(known) {}

  Graph Read() {
    if (_bytes.Read<Record>() != Record::Header) throw Error("not an object stream");
    _graph.root.id = Int();
    // The header's second id has no use here, but it stands before the version and must be passed
    // over.
    Int();
    if (Int() != 1 || Int() != 0) throw Error("an object stream of an unknown version");
    for (Record record; (record = NextRecord()) != Record::End;) ReadObject(record);
    // The graph is a member, so a plain return would copy it. A Reader is spent after one Read.
    return std::move(_graph);
  }

 private:
  int32_t Int() { return _bytes.Read<int32_t>(); }
  std::string_view Text() { return _bytes.Take(_bytes.ReadVarint()); }

  /// Counts are believed only as far as the budget goes.
  size_t Spend(int64_t count) {
    // The budget is shared by the whole stream and is checked before anything of that size is
    // stored. An array of 1,200,000 costs one for itself and leaves 799,999, so a second one like
    // it is refused.
    if (count < 0 || count > _budget) throw Error("the stream holds too many values");
    _budget -= count;
    return static_cast<size_t>(count);
  }

  Record NextRecord() {
    Record record;
    // Library records can stand before a top-level record or before an item, so both callers fetch
    // their records here.
    while ((record = _bytes.Read<Record>()) == Record::Library) {
      Int();
      Text();
    }
    return record;
  }

  Reference ReadObject(Record record) {
    const NestingGuard nesting;
    Spend(1);
    const int32_t id = Int();
    if (!_graph.objects.try_emplace(id).second) throw Error("two objects have the id {}", id);
    // The entry exists before its contents are read, so a nested object cannot take the same id.
    // Nested objects are added to this map meanwhile; a reference to an unordered_map element
    // survives that.
    Instance& object = _graph.objects[id];
    switch (record) {
      case Record::String: Text(); break;
      // The class is shared with the object of the given id, which must have been entered already.
      // One without a class, such as an array, is refused in ReadMembers.
      case Record::ClassWithId: ReadMembers(object, _graph.At({Int()}).type); break;
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes: ReadMembers(object, ReadClass(record)); break;
      case Record::Array: ReadGeneralArray(object); break;
      case Record::PrimitiveArray:
      case Record::ObjectArray:
      case Record::StringArray: {
        const int32_t length = Int();
        ReadElements(object, length, record == Record::PrimitiveArray ? _bytes.Read<Primitive>() : Primitive::None);
        break;
      }
      default: throw Error("record type {} cannot stand here", static_cast<int>(record));
    }
    return {id};
  }

  std::shared_ptr<const Class> ReadClass(Record record) {
    const auto type = std::make_shared<Class>(Class{std::string(Text())});
    for (size_t count = Spend(Int()); type->members.size() < count;) type->members.push_back({std::string(Text())});
    if (record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes) {
      // The kinds stand together in one block, and the details follow in the same order, so two
      // readers advance side by side. For Primitive, String and Class there are three kind bytes,
      // then one byte, nothing, and a text with an integer.
      ByteReader kinds(_bytes.Take(type->members.size()));
      for (Member& member : type->members) member.primitive = ReadTypeDetails(kinds.Read<BinaryType>());
    } else {
      for (Member& member : type->members) member.primitive = KnownMember(type->name, member.name).primitive;
    }
    // These two records end with the id of their library; the system classes have none.
    if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes) Int();
    return type;
  }

  const Member& KnownMember(const std::string& className, const std::string& name) const {
    for (const Class& type : _known) {
      const auto member = std::ranges::find(type.members, name, &Member::name);
      if (type.name == className && member != type.members.end()) return *member;
    }
    throw Error("the stream does not say what its members are");
  }

  Primitive ReadTypeDetails(BinaryType kind) {
    if (kind == BinaryType::Primitive) return _bytes.Read<Primitive>();
    // Just the type of a primitive member is kept. The other details are read to move past them.
    if (kind == BinaryType::PrimitiveArray) _bytes.Read<Primitive>();
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) Text();
    if (kind == BinaryType::Class) Int();
    return Primitive::None;
  }

  void ReadMembers(Instance& object, std::shared_ptr<const Class> type) {
    if (!type) throw Error("an object has no class");
    // Set before the members are read, so that a nested ClassWithId can already refer to this
    // object's class.
    object.type = std::move(type);
    const auto& members = object.type->members;
    for (const size_t count = Spend(std::ssize(members)); object.items.size() < count;) {
      // The number of items so far tells which member comes next, also after a run of nulls that
      // covered several.
      ReadItems(object.items, members[object.items.size()].primitive, count);
    }
  }

  void ReadGeneralArray(Instance& object) {
    const auto kind = _bytes.Read<uint8_t>();
    const size_t rank = Spend(Int());
    int64_t length = 1;
    // Clamping after each factor keeps the next product well within 64 bits. Lengths 43 and 58
    // give 2494, while a product beyond the limit stays at 2,000,001, which Spend refuses.
    for (size_t i = 0; i < rank; ++i) length = std::clamp<int64_t>(length * Int(), -1, kMaxItems + 1);
    // These kinds carry a lower bound for each dimension. Neither the bounds nor the dimensions
    // are kept: the elements become one list in stream order.
    if (kind >= kFirstArrayKindWithOffsets) _bytes.Take(rank * sizeof(int32_t));
    ReadElements(object, length, ReadTypeDetails(_bytes.Read<BinaryType>()));
  }

  void ReadElements(Instance& object, int64_t length, Primitive primitive) {
    object.isArray = true;
    for (const size_t count = Spend(length); object.items.size() < count;) ReadItems(object.items, primitive, count);
  }

  /// Reads one item, or a run of nulls that may fill the list up to `count`.
  void ReadItems(std::vector<Item>& items, Primitive primitive, size_t count) {
    // Primitive values stand bare, with no record byte before them; everything else starts with a
    // record.
    if (primitive != Primitive::None) return items.push_back(ReadPrimitive(primitive));
    switch (const Record record = NextRecord()) {
      case Record::Null: return items.push_back({});
      case Record::Reference: return items.push_back(Reference{Int()});
      case Record::TypedPrimitive: return items.push_back(ReadPrimitive(_bytes.Read<Primitive>()));
      case Record::ShortNullRun:
      case Record::NullRun: {
        const size_t run = record == Record::NullRun ? _bytes.Read<uint32_t>() : _bytes.Read<uint8_t>();
        // The callers loop while the list is shorter than `count`, so the subtraction cannot wrap.
        // With 7 of 10 items read, a run of 4 is refused.
        if (run > count - items.size()) throw Error("a run of nulls is too long");
        return items.resize(items.size() + run);
      }
      default: return items.push_back(ReadObject(record));
    }
  }

  Item ReadPrimitive(Primitive primitive) {
    switch (primitive) {
      case Primitive::Boolean: return _bytes.Read<uint8_t>() != 0;
      case Primitive::Byte: return _bytes.Read<uint8_t>();
      case Primitive::Int32: return Int();
      case Primitive::Single: return _bytes.Read<float>();
      case Primitive::Double: return _bytes.Read<double>();
      case Primitive::Decimal: Text(); break;
      // A character is in UTF-8, where the leading ones of the first byte give its length. 0xE4
      // has three, so two more bytes follow; an ASCII byte has none, and the maximum turns -1 into
      // 0.
      case Primitive::Char: _bytes.Take(std::max(std::countl_one(_bytes.Read<uint8_t>()) - 1, 0)); break;
      case Primitive::SByte: _bytes.Take(1); break;
      case Primitive::Int16:
      case Primitive::UInt16: _bytes.Take(2); break;
      case Primitive::UInt32: _bytes.Take(4); break;
      case Primitive::Int64:
      case Primitive::UInt64:
      case Primitive::TimeSpan:
      case Primitive::DateTime: _bytes.Take(8); break;
      default: throw Error("primitive type {} is unknown", static_cast<int>(primitive));
    }
    return Skipped();
  }

  ByteReader _bytes;
  std::span<const Class> _known;
  Graph _graph;
  int64_t _budget = kMaxItems;
};

}  // namespace

const Instance& Graph::At(Reference reference) const {
  const auto found = objects.find(reference.id);
  if (found == objects.end()) throw Error("the stream has no object {}", reference.id);
  return found->second;
}

Graph Read(std::string_view bytes, std::span<const Class> known) { return Reader(bytes, known).Read(); }

}  // namespace parlour::object_stream
