#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace parlour {

/// The content of files by their relative paths, in the order of the paths.
using FileTree = std::map<std::string, std::string>;

/// Leaves out whatever begins with ".". A missing folder is empty. `admit`, when given, sees each file's path and size
/// before the file is read, and throws for one that must not be.
FileTree ReadTree(const std::string& folder,
                  const std::function<void(const std::string& path, uint64_t size)>& admit = nullptr);
/// Replaces the folder, which must be missing, be empty, or hold `mark` from an earlier time.
void ReplaceTree(const std::string& folder, const FileTree& files, const std::string& mark);
/// Takes the files below `prefix`, which ends in "/", out of the tree; their paths lose it.
FileTree TakeFolder(FileTree& tree, const std::string& prefix);

}  // namespace parlour
