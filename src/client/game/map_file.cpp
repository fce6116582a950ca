/*
 * Converts a map to and from the binary serialization format of .NET, in which objects are records
 * that refer to each other by id. For reading, object_stream parses the bytes into a graph, and
 * MapReader turns its instances into cells, making one cell per instance however often it is
 * referred to. MapWriter goes the other way and numbers the cells as it meets them. Both follow
 * the links between cells with a list of pending work instead of recursion.
 */
#include "client/game/map_file.h"

#include <algorithm>

#include "base/bytes.h"
#include "client/game/object_stream.h"

namespace parlour {
namespace {

using namespace object_stream;

constexpr std::string_view kLibrary = "Parlour, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Cells are numbered upwards from kFirstCellId, so it must stay the highest of these ids.
constexpr int32_t kRootId = 1, kLibraryId = 2, kListId = 3, kFirstCellId = 4;

// The member order here is the order in which Write and PutCell put the values, and each primitive
// must match the width of the C++ field. Change them together. A member with a class name is a
// reference.
const std::array<Class, 2> kClasses{{
    {"MapData",
     {{"crdList", Primitive::None, "Crd[]"},
      {"row", Primitive::Byte},
      {"col", Primitive::Byte},
      {"originX", Primitive::Single},
      {"originY", Primitive::Single},
      {"gridangle", Primitive::Double}}},
    {"Crd",
     {{"row", Primitive::Byte},
      {"col", Primitive::Byte},
      {"posX", Primitive::Single},
      {"posY", Primitive::Single},
      {"Enable", Primitive::Boolean},
      {"totalCost", Primitive::Int32},
      {"curCost", Primitive::Int32},
      {"nextCost", Primitive::Int32},
      {"Connection", Primitive::None, "Crd"}}},
}};
const Class& kMapClass = kClasses[0];
const Class& kCellClass = kClasses[1];

// ---- Reading ----

bool IsA(const Instance& object, const Class& type) { return object.type && object.type->name == type.name; }

// The items run parallel to the members of the type: if "col" is the second member, its value is
// items[1]. The object must have a type, which callers establish with IsA.
const Item& MemberOf(const Instance& object, std::string_view name) {
  const auto& members = object.type->members;
  const auto found = std::ranges::find(members, name, &Member::name);
  if (found == members.end()) throw Error("a {} has no {}", object.type->name, name);
  return object.items[found - members.begin()];
}

template <class T>
T As(const Item& item, std::string_view name) {
  // Nothing is converted: an Int32 where a Byte is expected throws.
  if (!std::holds_alternative<T>(item)) throw Error("{} is of the wrong type", name);
  return std::get<T>(item);
}

template <class T>
T Get(const Instance& object, std::string_view name) {
  return As<T>(MemberOf(object, name), name);
}

class MapReader {
 public:
  explicit MapReader(const Graph& graph) : _graph(graph) {}

  Ref<MapData> Read(const Instance& root) {
    const auto map = New<MapData>();
    map->row = Get<uint8_t>(root, "row");
    map->col = Get<uint8_t>(root, "col");
    map->originX = Get<float>(root, "originX");
    map->originY = Get<float>(root, "originY");
    map->gridangle = Get<double>(root, "gridangle");
    const Instance& list = _graph.At(Get<Reference>(root, "crdList"));
    // Its length need not be row x col: GetCrd checks each index against it.
    if (!list.isArray) throw Error("crdList is no array");
    for (const Item& item : list.items) map->crdList.push_back(CellAt(item));

    // The cells are connected in a pass of their own, so that a long chain of them costs no stack.
    while (!_unconnected.empty()) {
      // Copied and popped before the call below, because CellAt may append to this same vector.
      const auto [cell, source] = _unconnected.back();
      _unconnected.pop_back();
      // A cell already made is simply returned, so rings of connections come to an end. One that
      // is reachable only through a connection is made here and queued in its turn.
      cell->Connection = CellAt(MemberOf(*source, "Connection"));
    }
    return map;
  }

 private:
  Ref<Crd> CellAt(const Item& item) {
    if (std::holds_alternative<std::monostate>(item)) return nullptr;
    const Instance& source = _graph.At(As<Reference>(item, "a cell"));
    // The reference is to the slot in the map, so the assignment below registers the cell before
    // any connection to it is resolved.
    Ref<Crd>& cell = _cells[&source];
    if (cell) return cell;
    if (!IsA(source, kCellClass)) throw Error("a cell is not a Crd");
    cell = New<Crd>(Get<uint8_t>(source, "row"), Get<uint8_t>(source, "col"),
                    Vector2(Get<float>(source, "posX"), Get<float>(source, "posY")));
    cell->Enable = Get<bool>(source, "Enable");
    cell->totalCost = Get<int32_t>(source, "totalCost");
    cell->curCost = Get<int32_t>(source, "curCost");
    cell->nextCost = Get<int32_t>(source, "nextCost");
    // The plain pointer stays valid because _cells holds a reference to the cell until the reader
    // is gone.
    _unconnected.emplace_back(cell.Get(), &source);
    return cell;
  }

  const Graph& _graph;
  std::unordered_map<const Instance*, Ref<Crd>> _cells;
  std::vector<std::pair<Crd*, const Instance*>> _unconnected;
};

// ---- Writing ----

class MapWriter {
 public:
  std::string Write(const MapData& map) {
    Put(Record::Header, kRootId, int32_t{-1}, int32_t{1}, int32_t{0});
    Put(Record::Library, kLibraryId, kLibrary);
    PutClass(kMapClass, kRootId);
    // The list is only referred to at this point; its own record follows under the same id.
    Put(Record::Reference, kListId, map.row, map.col, map.originX, map.originY, map.gridangle);

    constexpr uint8_t kOneDimension = 0;
    Put(Record::Array, kListId, kOneDimension, int32_t{1}, static_cast<int32_t>(map.crdList.size()));
    Put(BinaryType::Class, kCellClass.name, kLibraryId);
    for (const Ref<Crd>& cell : map.crdList) PutReference(cell.Get());
    // Runs by index and asks for the size each time, since PutCell can append cells that are
    // connected but not in the list.
    for (size_t i = 0; i < _cells.size(); ++i) PutCell(*_cells[i]);
    Put(Record::End);
    return std::move(_bytes);
  }

 private:
  template <class... Ts>
  void Put(const Ts&... values) {
    (PutOne(values), ...);
  }

  template <class T>
  void PutOne(const T& value) {
    // Text is preceded by its length, so "Crd" becomes 3 and then its letters. Other values are
    // written at the width of their C++ type.
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      AppendVarint(_bytes, value.size());
      _bytes += value;
    } else {
      AppendNumber(_bytes, value);
    }
  }

  void PutClass(const Class& type, int32_t id) {
    Put(Record::ClassWithMembersAndTypes, id, type.name, static_cast<int32_t>(type.members.size()));
    // The format wants all the names first, then the kind of every member, then the details of
    // each, hence three passes.
    for (const Member& member : type.members) Put(member.name);
    for (const Member& member : type.members) Put(member.className.empty() ? BinaryType::Primitive : BinaryType::Class);
    for (const Member& member : type.members)
      member.className.empty() ? Put(member.primitive) : Put(member.className, kLibraryId);
    Put(kLibraryId);
  }

  /// A cell gets its id when it is first referred to.
  void PutReference(const Crd* cell) {
    if (!cell) return Put(Record::Null);
    // The id follows from the position in _cells: the first cell gets 4, the next 5, and a
    // repeated one keeps what it has.
    const auto [entry, isNew] = _ids.try_emplace(cell, kFirstCellId + static_cast<int32_t>(_cells.size()));
    if (isNew) _cells.push_back(cell);
    Put(Record::Reference, entry->second);
  }

  void PutCell(const Crd& cell) {
    const int32_t id = _ids[&cell];
    // Only the first cell carries the description of the class, and the rest name its id. It is
    // also the first one written, so the description precedes its users.
    id == kFirstCellId ? PutClass(kCellClass, id) : Put(Record::ClassWithId, id, kFirstCellId);
    Put(cell.row, cell.col, cell.posX, cell.posY, cell.Enable, cell.totalCost, cell.curCost, cell.nextCost);
    PutReference(cell.Connection.Get());
  }

  std::string _bytes;
  std::vector<const Crd*> _cells;
  std::unordered_map<const Crd*, int32_t> _ids;
};

}  // namespace

Ref<MapData> ReadMapStream(std::string_view bytes) {
  const Graph graph = object_stream::Read(bytes, kClasses);
  const Instance& root = graph.At(graph.root);
  // A root of another class gives null, whereas a map with a missing or mistyped member throws.
  return IsA(root, kMapClass) ? MapReader(graph).Read(root) : nullptr;
}

std::string WriteMapStream(const MapData& map) { return MapWriter().Write(map); }

}  // namespace parlour
