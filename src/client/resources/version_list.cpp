#include "client/resources/version_list.h"

#include <fmt/core.h>

#include "base/bytes.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "client/host/core/content_layout.h"

namespace parlour {
namespace {

constexpr size_t kMd5Size = 16;

bool IsAllowedName(std::string_view name) {
  if (!name.starts_with('/') || !IsSafeRelativePath("." + std::string(name))) return false;
  auto segments = Split(name, '/');
  std::erase_if(segments, [](std::string_view segment) { return segment.empty() || segment == "."; });
  return !IsHostPath(segments);
}

bool AddRecord(std::string_view line, VersionList& list) {
  const auto fields = Split(line, FileStat::SpB);
  const auto size = fields.size() == 3 ? ParseNumber<uint64_t>(fields[2]) : std::nullopt;
  if (!size || !IsAllowedName(fields[0])) return false;
  const std::string name(fields[0]);
  return list.try_emplace(name, FileStat{name, std::string(fields[1]), *size}).second;
}

}  // namespace

std::string FileStat::ToLine() const { return fmt::format("{1}{0}{2}{0}{3}", SpB, Filename, MD5, Size); }

bool FileStat::Admits(std::string_view bytes) const {
  const auto digest = FromHex(MD5);
  return !digest || digest->size() != kMd5Size || *digest == Digest(DigestKind::Md5, bytes);
}

int ReadVersionList(std::string_view text, VersionList& list) {
  for (int number = 1; const std::string_view line : Split(text, FileStat::LR)) {
    if (!AddRecord(line, list)) return number;
    ++number;
  }
  return 0;
}

int ReadLocalVersionList(std::string_view text, VersionList& list) {
  const size_t end = text.rfind(FileStat::LR);
  return end == text.npos ? 0 : ReadVersionList(text.substr(0, end), list);
}

std::string WriteLocalVersionList(const VersionList& list) {
  std::string text;
  for (const auto& [name, record] : list) text += record.ToLine() + FileStat::LR;
  return text;
}

namespace {

/// The record of `list` that has the name. Two lists of one store keep their order, so it is mostly `next`, or the one
/// after it where the other list lacks a record; the index finds any other. `next` then moves past the record.
VersionList::const_iterator FindFrom(const VersionList& list, VersionList::const_iterator& next,
                                     const std::string& name) {
  const auto holds = [&](VersionList::const_iterator record) { return record != list.end() && record->first == name; };
  auto found = next;
  if (!holds(found) && !(found != list.end() && holds(++found))) found = list.find(name);
  if (found != list.end()) next = std::next(found);
  return found;
}

}  // namespace

VersionDifference CompareVersionLists(const VersionList& remote, const VersionList& local) {
  VersionDifference difference;
  size_t shared = 0;
  auto nextLocal = local.begin();
  for (const auto& [name, record] : remote) {
    const auto known = FindFrom(local, nextLocal, name);
    shared += known != local.end();
    if (known != local.end() && known->second.MD5 == record.MD5) continue;
    difference.downloads.push_back(record);
    if (known != local.end()) difference.outdated.push_back(name);
  }
  auto nextRemote = remote.begin();
  for (auto record = local.begin(); shared + difference.leftovers.size() < local.size(); ++record) {
    if (FindFrom(remote, nextRemote, record->first) == remote.end()) difference.leftovers.push_back(record->first);
  }
  return difference;
}

}  // namespace parlour
