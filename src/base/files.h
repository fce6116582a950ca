#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Every failure throws an Error that names the path and the cause. A path that holds a NUL names no file.

namespace parlour {

/// For handing a path to a library.
const char* NativePath(const std::string& path);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
int64_t FileSize(const std::string& path);

/// Full paths, in the file system's order. A link to a folder is left out, so that no walk leaves its tree or circles.
struct FolderListing {
  std::vector<std::string> files;
  std::vector<std::string> folders;
};
FolderListing ListFolder(const std::string& path);
/// Visits the folder, and then those below it, depth first.
void WalkFolders(const std::string& path, const std::function<void(const std::string&, const FolderListing&)>& visit);

std::string ReadFile(const std::string& path, size_t maxSize = std::numeric_limits<int>::max());
/// As valid UTF-8. A missing file is created empty.
std::string ReadOrCreateTextFile(const std::string& path);
void ReadFileInPieces(const std::string& path, const std::function<void(std::string_view)>& take);

// The writers expect the file's folder to exist.
void WriteFile(const std::string& path, std::string_view bytes);
void AppendToFile(const std::string& path, std::string_view bytes);
void WriteFileAtomically(const std::string& path, std::string_view bytes);

/// A file that appears whole or not at all: it is written beside its path, and Commit syncs it and moves it there.
/// Without a Commit, whatever the path held stays.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Write(std::string_view bytes);
  void Commit();

 private:
  std::string _path;
  std::string _draftPath;
  int _descriptor = -1;
  bool _draftExists = false;
};

void CreateFolder(const std::string& path);
void CreateParentFolder(const std::string& path);
/// A missing file is no error.
void RemoveFile(const std::string& path);
/// A missing folder is no error. Links are removed, never followed.
void RemoveFolder(const std::string& path, bool withContent);
/// Removes the folder and those below it when they hold nothing else than folders. Anything else (a file, a link)
/// keeps the folders on its way. Returns whether the folder has gone.
bool RemoveEmptyFolders(const std::string& path);
/// Nothing may be at the target yet.
void MoveFolder(const std::string& source, const std::string& target);
/// A failure leaves the target as it was. Copying a file onto itself is one.
void CopyFile(const std::string& source, const std::string& target);

/// Whether the path, appended to a folder, stays inside it: not empty, not absolute, no ".." segment and no NUL.
bool IsSafeRelativePath(std::string_view path);

}  // namespace parlour
