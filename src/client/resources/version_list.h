#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// "version.txt": one record to a line, each the file's name, its MD5 text and its size, joined by "#".

namespace parlour {

struct FileStat {
  static constexpr char LR = '\n';
  static constexpr char SpB = '#';

  /// Without the line feed.
  std::string ToLine() const;
  /// False only when the MD5 text is a digest, rather than an opaque tag, and the bytes have another.
  bool Admits(std::string_view bytes) const;

  /// Begins with "/", and stays inside the folder that it is appended to.
  std::string Filename;
  std::string MD5;
  uint64_t Size = 0;
};

/// A record as a list holds it. Its texts are the list's own, and last until the list next changes.
struct VersionRecord {
  FileStat ToFileStat() const { return {std::string(Filename), std::string(MD5), Size}; }

  std::string_view Filename;
  std::string_view MD5;
  uint64_t Size = 0;
};

/// The records of one list in file order, each name once. The records lie side by side and their texts in one block,
/// so that a walk reads memory in order; an index of their positions finds a name. Any change may move the records:
/// iterators and the texts of records last until the next one.
class VersionList {
 public:
  class Iterator;

  Iterator begin() const;
  Iterator end() const;
  size_t Count() const { return _entries.size() - _erased; }
  bool IsEmpty() const { return Count() == 0; }
  /// end() when the list does not hold the name.
  Iterator Find(std::string_view name) const;

  /// False, changing nothing, when the list already holds the name.
  bool Add(std::string_view name, std::string_view md5, uint64_t size);
  /// Replaces the record of that name where it stands, or adds it at the end.
  void Put(const FileStat& record);
  /// False when the list did not hold the name. The others keep their order.
  bool Remove(std::string_view name);
  void Clear() { *this = {}; }

 private:
  /// Where the texts of a record lie in `_text`. The name is never longer than the block, so that its size can mark
  /// the record as removed.
  struct Entry {
    uint64_t size;
    uint32_t name;
    uint32_t nameSize;
    uint32_t md5;
    uint32_t md5Size;
  };
  /// A position in `_entries`, and the upper half of its name's hash, so that a look-up seldom reads another's name.
  struct Slot {
    uint32_t position;
    uint32_t tag;
  };
  static constexpr uint32_t kRemoved = UINT32_MAX;
  static constexpr uint32_t kFree = UINT32_MAX;
  static constexpr uint32_t kVacated = UINT32_MAX - 1;

  static bool IsRemoved(const Entry& entry) { return entry.nameSize == kRemoved; }
  std::string_view NameOf(const Entry& entry) const { return {_text.data() + entry.name, entry.nameSize}; }
  VersionRecord RecordAt(size_t position) const;
  uint32_t Store(std::string_view text);
  /// The slot that holds the name, or the free one where it would go.
  size_t SlotOf(std::string_view name, uint64_t hash) const;
  void Reindex(size_t slotCount);
  /// Drops removed records and texts that no record uses, once they outweigh those in use.
  void CompactIfWasteful();

  std::vector<Entry> _entries;
  std::string _text;
  /// Its size is a power of two, and at most three quarters of it hold entries, removed ones included.
  std::vector<Slot> _index;
  size_t _erased = 0;
  size_t _unusedText = 0;
};

class VersionList::Iterator {
 public:
  VersionRecord operator*() const { return _list->RecordAt(_position); }
  /// A record is made on each visit, so the arrow hands out one that it holds.
  struct Arrow {
    const VersionRecord* operator->() const { return &record; }
    VersionRecord record;
  };
  Arrow operator->() const { return {**this}; }
  /// To the next record that was not removed.
  Iterator& operator++();
  bool operator==(const Iterator& other) const { return _position == other._position; }

 private:
  friend class VersionList;
  Iterator(const VersionList* list, size_t position) : _list(list), _position(position) {}

  const VersionList* _list;
  size_t _position;
};

/// Whether a store may list the name: it begins with "/", stays inside the folder that it is appended to, and names
/// none of the host's own files there.
bool IsStoreFileName(std::string_view name);

/// Where a name that the store may list leads below the folder: its segments without the empty ones and ".", joined
/// by "/". "/m//./a" and "/m/a" both lead to "m/a".
std::string PlaceOf(std::string_view name);

/// Adds a record for every line. Returns 0, or stops at the first line in error and returns its number. A line in
/// error does not split into three fields, has a size that is not a number, or a name that the store may not list or
/// that an earlier line holds.
int ReadVersionList(std::string_view text, VersionList& list);
/// As ReadVersionList, for a text in which a line feed ends every record. What follows the last one is ignored. A
/// record of the host's own files is left out, with a warning.
int ReadLocalVersionList(std::string_view text, VersionList& list);
std::string WriteLocalVersionList(const VersionList& list);

struct VersionDifference {
  /// The remote records that are new or changed, in the remote order.
  std::vector<FileStat> downloads;
  /// The local names whose MD5 text differs, and those that the remote list lacks.
  std::vector<std::string> outdated;
  std::vector<std::string> leftovers;
};

VersionDifference CompareVersionLists(const VersionList& remote, const VersionList& local);

}  // namespace parlour
