/*
 * Moves trees of files between the disk and memory, and splits them by folder. The whole content
 * is held in memory, so a caller can finish its checks before ReplaceTree deletes anything.
 */
#include "packer/file_tree.h"

#include <filesystem>

#include "base/error.h"
#include "base/files.h"

namespace parlour {

namespace fs = std::filesystem;

FileTree ReadTree(const std::string& folder, const std::function<void(const std::string&, uint64_t)>& admit) {
  FileTree files;
  if (!FolderExists(folder)) return files;
  for (fs::recursive_directory_iterator entry(folder, fs::directory_options::follow_directory_symlink), end;
       entry != end; ++entry) {
    // A hidden folder is not entered, so nothing below it is read either.
    if (entry->path().filename().string().starts_with('.')) {
      entry.disable_recursion_pending();
    } else if (!entry->is_directory()) {
      const std::string path = entry->path().lexically_relative(folder);
      if (admit) admit(path, entry->file_size());
      files[path] = ReadFile(entry->path());
    }
  }
  return files;
}

void ReplaceTree(const std::string& folder, const FileTree& files, const std::string& mark) {
  // This guards the deletion below: a folder with content but without the mark is left as it is.
  if (fs::exists(folder) && !fs::is_empty(folder) && !FileExists(folder + "/" + mark)) {
    throw Error("{} holds something else than packed content", folder);
  }
  fs::remove_all(folder);
  CreateFolder(folder);
  // The mark comes first, so that the next run may replace a folder that this one left unfinished.
  WriteFile(folder + "/" + mark, "");
  for (const auto& [path, bytes] : files) {
    CreateParentFolder(folder + "/" + path);
    WriteFile(folder + "/" + path, bytes);
  }
}

FileTree TakeFolder(FileTree& tree, const std::string& prefix) {
  FileTree taken;
  // The map is sorted, so the paths that share a prefix lie side by side, and the walk ends at the
  // first other path. Erasing returns the next entry.
  for (auto file = tree.lower_bound(prefix); file != tree.end() && file->first.starts_with(prefix);
       file = tree.erase(file)) {
    taken[file->first.substr(prefix.size())] = std::move(file->second);
  }
  return taken;
}

}  // namespace parlour
