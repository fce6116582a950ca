#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.h"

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

using VersionList = OrderedMap<std::string, FileStat>;

/// Adds a record for every line. Returns 0, or stops at the first line in error and returns its number.
int ReadVersionList(std::string_view text, VersionList& list);
/// As ReadVersionList, for a text in which a line feed ends every record. What follows the last one is ignored.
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
