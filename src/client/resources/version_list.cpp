#include "client/resources/version_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/bytes.h"
#include "base/digest.h"
#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "client/host/core/content_layout.h"

namespace parlour {
namespace {

constexpr size_t kMd5Size = 16;

enum class NameKind { kContent, kHostOwned, kRefused };

std::vector<std::string_view> SegmentsOf(std::string_view name) {
  auto segments = Split(name, '/');
  std::erase_if(segments, [](std::string_view segment) { return segment.empty() || segment == "."; });
  return segments;
}

NameKind KindOf(std::string_view name) {
  if (!name.starts_with('/') || !IsSafeRelativePath("." + std::string(name))) return NameKind::kRefused;
  const auto segments = SegmentsOf(name);
  // Without a segment, the name is the folder itself.
  if (segments.empty()) return NameKind::kRefused;
  return IsHostPath(segments) ? NameKind::kHostOwned : NameKind::kContent;
}

/// A local list may hold what an older player took from the store before the host's own files were refused. Such a
/// record is left out, so that its file is neither fetched nor deleted: the host owns it.
bool AddRecord(std::string_view line, VersionList& list, bool forgetsHostOwned) {
  const auto fields = Split(line, FileStat::SpB);
  const auto size = fields.size() == 3 ? ParseNumber<uint64_t>(fields[2]) : std::nullopt;
  if (!size) return false;
  switch (KindOf(fields[0])) {
    case NameKind::kContent: return list.Add(fields[0], fields[1], *size);
    case NameKind::kHostOwned:
      if (forgetsHostOwned)
        Log::Warning("the local version file lists {}, which is the host's own: it is forgotten", fields[0]);
      return forgetsHostOwned;
    case NameKind::kRefused: break;
  }
  return false;
}

int ReadRecords(std::string_view text, VersionList& list, bool forgetsHostOwned) {
  for (int number = 1; const std::string_view line : Split(text, FileStat::LR)) {
    if (!AddRecord(line, list, forgetsHostOwned)) return number;
    ++number;
  }
  return 0;
}

void AppendLine(std::string& text, std::string_view name, std::string_view md5, uint64_t size) {
  fmt::format_to(std::back_inserter(text), "{1}{0}{2}{0}{3}", FileStat::SpB, name, md5, size);
}

}  // namespace

std::string FileStat::ToLine() const {
  std::string line;
  AppendLine(line, Filename, MD5, Size);
  return line;
}

bool FileStat::Admits(std::string_view bytes) const {
  const auto digest = FromHex(MD5);
  return !digest || digest->size() != kMd5Size || *digest == Digest(DigestKind::Md5, bytes);
}

namespace {

/// Room for 64 records before the index first grows.
constexpr size_t kFirstSlotCount = 128;
/// The longest block of texts, such that no name's size is `kRemoved`.
constexpr size_t kMaxText = UINT32_MAX - 1;

uint64_t HashOf(std::string_view name) { return std::hash<std::string_view>()(name); }
uint32_t TagOf(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }

}  // namespace

VersionList::Iterator VersionList::begin() const {
  Iterator first(this, 0);
  return !_entries.empty() && IsRemoved(_entries[0]) ? ++first : first;
}

VersionList::Iterator VersionList::end() const { return {this, _entries.size()}; }

VersionList::Iterator& VersionList::Iterator::operator++() {
  do ++_position;
  while (_position < _list->_entries.size() && IsRemoved(_list->_entries[_position]));
  return *this;
}

VersionList::Iterator VersionList::Find(std::string_view name) const {
  if (_index.empty()) return end();
  const uint32_t position = _index[SlotOf(name, HashOf(name))].position;
  return position == kFree ? end() : Iterator(this, position);
}

bool VersionList::Add(std::string_view name, std::string_view md5, uint64_t size) {
  if (_entries.size() >= kVacated) throw Error("a version list holds at most {} records", kVacated);
  if ((_entries.size() + 1) * 4 > _index.size() * 3) Reindex(std::max(kFirstSlotCount, _index.size() * 2));
  const uint64_t hash = HashOf(name);
  Slot& slot = _index[SlotOf(name, hash)];
  if (slot.position != kFree) return false;
  Entry entry{
      .size = size, .nameSize = static_cast<uint32_t>(name.size()), .md5Size = static_cast<uint32_t>(md5.size())};
  entry.name = Store(name);
  entry.md5 = Store(md5);
  slot = {static_cast<uint32_t>(_entries.size()), TagOf(hash)};
  _entries.push_back(entry);
  return true;
}

void VersionList::Put(const FileStat& record) {
  const Iterator found = Find(record.Filename);
  if (found == end()) {
    Add(record.Filename, record.MD5, record.Size);
    return;
  }
  Entry& entry = _entries[found._position];
  const uint32_t md5 = Store(record.MD5);
  _unusedText += entry.md5Size;
  entry.md5 = md5;
  entry.md5Size = static_cast<uint32_t>(record.MD5.size());
  entry.size = record.Size;
  CompactIfWasteful();
}

bool VersionList::Remove(std::string_view name) {
  if (_index.empty()) return false;
  Slot& slot = _index[SlotOf(name, HashOf(name))];
  if (slot.position == kFree) return false;
  Entry& entry = _entries[slot.position];
  _unusedText += entry.nameSize + entry.md5Size;
  entry.nameSize = kRemoved;
  slot.position = kVacated;
  ++_erased;
  CompactIfWasteful();
  return true;
}

VersionRecord VersionList::RecordAt(size_t position) const {
  const Entry& entry = _entries[position];
  return {NameOf(entry), {_text.data() + entry.md5, entry.md5Size}, entry.size};
}

uint32_t VersionList::Store(std::string_view text) {
  if (text.size() > kMaxText - _text.size()) throw Error("a version list holds at most {} bytes of text", kMaxText);
  const auto at = static_cast<uint32_t>(_text.size());
  _text += text;
  return at;
}

// Linear probing: a removed record leaves its slot vacated rather than free, so that the names after it are still
// found. Vacated slots count as taken until the index is built again.
size_t VersionList::SlotOf(std::string_view name, uint64_t hash) const {
  const size_t mask = _index.size() - 1;
  const uint32_t tag = TagOf(hash);
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& held = _index[slot];
    if (held.position == kFree) return slot;
    if (held.position != kVacated && held.tag == tag && NameOf(_entries[held.position]) == name) return slot;
  }
}

void VersionList::Reindex(size_t slotCount) {
  _index.assign(slotCount, {kFree, 0});
  for (size_t position = 0; position < _entries.size(); ++position) {
    if (IsRemoved(_entries[position])) continue;
    const uint64_t hash = HashOf(NameOf(_entries[position]));
    _index[SlotOf(NameOf(_entries[position]), hash)] = {static_cast<uint32_t>(position), TagOf(hash)};
  }
}

void VersionList::CompactIfWasteful() {
  if (_erased <= Count() && _unusedText <= _text.size() - _unusedText) return;
  VersionList compact;
  compact._entries.reserve(Count());
  compact._text.reserve(_text.size() - _unusedText);
  for (const VersionRecord record : *this) compact.Add(record.Filename, record.MD5, record.Size);
  *this = std::move(compact);
}

bool IsStoreFileName(std::string_view name) { return KindOf(name) == NameKind::kContent; }

std::string PlaceOf(std::string_view name) {
  std::string place;
  for (const std::string_view segment : SegmentsOf(name)) place.append(place.empty() ? "" : "/").append(segment);
  return place;
}

int ReadVersionList(std::string_view text, VersionList& list) { return ReadRecords(text, list, false); }

int ReadLocalVersionList(std::string_view text, VersionList& list) {
  const size_t end = text.rfind(FileStat::LR);
  return end == text.npos ? 0 : ReadRecords(text.substr(0, end), list, true);
}

std::string WriteLocalVersionList(const VersionList& list) {
  std::string text;
  for (const VersionRecord record : list) {
    AppendLine(text, record.Filename, record.MD5, record.Size);
    text += FileStat::LR;
  }
  return text;
}

namespace {

/// The record of `list` that has the name. Two lists of one store keep their order, so it is mostly `next`, or the one
/// after it where the other list lacks a record; the index finds any other. `next` then moves past the record.
VersionList::Iterator FindFrom(const VersionList& list, VersionList::Iterator& next, std::string_view name) {
  const auto holds = [&](VersionList::Iterator record) { return record != list.end() && record->Filename == name; };
  auto found = next;
  if (!holds(found) && !(found != list.end() && holds(++found))) found = list.Find(name);
  if (found != list.end()) ++(next = found);
  return found;
}

}  // namespace

VersionDifference CompareVersionLists(const VersionList& remote, const VersionList& local) {
  VersionDifference difference;
  size_t shared = 0;
  auto nextLocal = local.begin();
  for (const VersionRecord record : remote) {
    const auto known = FindFrom(local, nextLocal, record.Filename);
    shared += known != local.end();
    if (known != local.end() && known->MD5 == record.MD5) continue;
    difference.downloads.push_back(record.ToFileStat());
    if (known != local.end()) difference.outdated.emplace_back(record.Filename);
  }
  auto nextRemote = remote.begin();
  for (auto record = local.begin(); shared + difference.leftovers.size() < local.Count(); ++record) {
    if (FindFrom(remote, nextRemote, record->Filename) == remote.end()) {
      difference.leftovers.emplace_back(record->Filename);
    }
  }
  return difference;
}

}  // namespace parlour
