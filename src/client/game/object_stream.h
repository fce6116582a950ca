#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

// The binary object-serialisation stream of [MS-NRBF], read as plain data. Nothing that a stream names is ever created.

namespace parlour::object_stream {

enum class Record : uint8_t {
  Header,
  ClassWithId,
  SystemClassWithMembers,
  ClassWithMembers,
  SystemClassWithMembersAndTypes,
  ClassWithMembersAndTypes,
  String,
  Array,
  TypedPrimitive,
  Reference,
  Null,
  End,
  Library,
  ShortNullRun,
  NullRun,
  PrimitiveArray,
  ObjectArray,
  StringArray,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};

enum class Primitive : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

struct Member {
  std::string name;
  /// None for a member that is an object.
  Primitive primitive = Primitive::None;
  /// The class of such a member, for writing.
  std::string className;
};

struct Class {
  std::string name;
  std::vector<Member> members;
};

struct Reference {
  int32_t id;
};

/// A value of a kind that no reader here has a use for.
struct Skipped {};

/// monostate is null.
using Item = std::variant<std::monostate, Skipped, Reference, bool, uint8_t, int32_t, float, double>;

struct Instance {
  /// Null for an array or a string.
  std::shared_ptr<const Class> type;
  bool isArray = false;
  /// The members, or the elements.
  std::vector<Item> items;
};

struct Graph {
  /// Throws when there is no such object.
  const Instance& At(Reference reference) const;

  Reference root{};
  std::unordered_map<int32_t, Instance> objects;
};

/// A stream may leave its members' types out; they are then taken from the class of that name in `known`.
/// Throws for a stream that is cut, malformed, or that holds absurdly many values.
Graph Read(std::string_view bytes, std::span<const Class> known);

}  // namespace parlour::object_stream
