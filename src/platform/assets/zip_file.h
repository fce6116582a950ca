#pragma once

#include <atomic>
#include <stop_token>
#include <string>

namespace parlour {

/// A zip archive on the disk. Usable on any thread, in memory that does not grow with the files. Every failure throws,
/// a stop included, and leaves no half-written file. Levels run from 0, which only stores, to 9.
class ZipFile {
 public:
  explicit ZipFile(std::string path, std::stop_token stop = {}) : _path(std::move(path)), _stop(std::move(stop)) {}

  /// Raises `extracted` with each entry. Nothing is written outside the folder, and nothing at all when an entry is a
  /// link or its name leads outside.
  void ExtractTo(const std::string& folder, std::atomic<int>& extracted) const;

  /// Replaces the archive unless `append` is set. An empty name stands for the file's own; an empty comment leaves the
  /// archive's as it is.
  void AddFile(const std::string& file, int level, bool append, const std::string& name,
               const std::string& comment) const;
  /// Replaces the archive. With `includeRoot` every name begins with that of the folder.
  void PackFolder(const std::string& folder, int level, bool includeRoot) const;

 private:
  std::string _path;
  std::stop_token _stop;
};

}  // namespace parlour
