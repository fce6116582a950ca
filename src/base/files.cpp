/*
 * Wraps the file system calls of Linux so that failures surface as Errors with the path and the
 * system's reason. Reading goes through ReadFileInPieces, and plain writing through an OpenFile
 * and WriteAll. AtomicFile writes a draft in the target's folder and gives it the final name in
 * Commit; WriteFileAtomically and CopyFile build on it. The queries FileExists and FolderExists do
 * not throw, and answer false when the path cannot be examined.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "base/error.h"
#include "base/text.h"
#include "base/utf.h"

namespace parlour {
namespace {

bool HoldsNul(std::string_view path) { return path.find('\0') != path.npos; }

// The default argument is evaluated at the call, so Fail has to follow the failed call before
// anything else can change errno.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
  throw Error("cannot {} {}: {}", action, path, std::generic_category().message(code));
}

class OpenFile {
 public:
  // O_NONBLOCK changes nothing for a file, and keeps a named pipe from holding the thread for ever.
  OpenFile(const std::string& path, int flags)
      : descriptor(open(NativePath(path), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {
    if (descriptor < 0) Fail("open", path);
  }
  ~OpenFile() { close(descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  const int descriptor;
};

// write may take less than it was given, so the rest is offered again until nothing is left.
void WriteAll(int descriptor, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
    if (written < 0) Fail("write", path);
    bytes.remove_prefix(written);
  }
}

// A failure gives an all-zero status, whose mode is neither a file's nor a folder's, so the
// callers need no error path. Links are followed.
struct stat StatusOf(const std::string& path) {
  struct stat status {};
  if (HoldsNul(path) || stat(path.c_str(), &status) != 0) return {};
  return status;
}

// "a/b.txt" gives "a/", and "b.txt" gives "./", which can be opened where an empty path could not.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == path.npos ? "./" : path.substr(0, slash + 1);
}

}  // namespace

// The pointer belongs to the string passed in, and holds only while that lives unchanged.
const char* NativePath(const std::string& path) {
  if (HoldsNul(path)) throw Error("a path holds a NUL: {}", path.c_str());
  return path.c_str();
}

bool FileExists(const std::string& path) { return S_ISREG(StatusOf(path).st_mode); }
bool FolderExists(const std::string& path) { return S_ISDIR(StatusOf(path).st_mode); }

int64_t FileSize(const std::string& path) {
  struct stat status {};
  if (stat(NativePath(path), &status) != 0) Fail("measure", path);
  return status.st_size;
}

FolderListing ListFolder(const std::string& path) {
  FolderListing listing;
  std::error_code error;
  // An error turns the iterator into the end, so a failed listing leaves the loop like a finished
  // one and is told apart only by the check after it.
  for (std::filesystem::directory_iterator entry(NativePath(path), error), end; entry != end; entry.increment(error)) {
    std::error_code gone;
    // An entry whose type cannot be found out is left out without an error. A link to a file
    // counts as a file.
    if (entry->is_regular_file(gone)) listing.files.push_back(entry->path());
    if (!entry->is_symlink(gone) && entry->is_directory(gone)) listing.folders.push_back(entry->path());
  }
  if (error) Fail("list", path, error.value());
  return listing;
}

void WalkFolders(const std::string& path, const std::function<void(const std::string&, const FolderListing&)>& visit) {
  // A stack of its own, so that deep trees do not use up the native one. The folders are pushed in
  // reverse, which makes the first one listed the next one visited.
  for (std::vector<std::string> pending{path}; !pending.empty();) {
    const std::string folder = std::move(pending.back());
    pending.pop_back();
    const FolderListing listing = ListFolder(folder);
    visit(folder, listing);
    pending.insert(pending.end(), listing.folders.rbegin(), listing.folders.rend());
  }
}

std::string ReadFile(const std::string& path, size_t maxSize) {
  const auto size = static_cast<size_t>(StatusOf(path).st_size);
  if (size > maxSize) Fail("read", path, EFBIG);
  std::string bytes;
  bytes.reserve(size);
  ReadFileInPieces(path, [&](std::string_view piece) {
    // The size measured above is only a hint: the file may grow meanwhile, and files under /proc
    // report 0. The subtraction cannot wrap, as bytes never exceeds maxSize.
    if (piece.size() > maxSize - bytes.size()) Fail("read", path, EFBIG);
    bytes.append(piece);
  });
  return bytes;
}

std::string ReadOrCreateTextFile(const std::string& path) {
  // Appending nothing creates the file without truncating it, should another process have just
  // written it.
  if (!FileExists(path)) AppendToFile(path, "");
  return DecodeText(ReadFile(path));
}

void ReadFileInPieces(const std::string& path, const std::function<void(std::string_view)>& take) {
  const OpenFile file(path, O_RDONLY);
  // A folder can be opened for reading too, and a pipe without a writer would look like an empty
  // file. Checking after the open leaves a missing file to the error of open.
  if (!FileExists(path)) throw Error("cannot read {}: not a file", path);
  char piece[64 * 1024];
  // 0 is the end of the file and stops the loop; -1 counts as true and reaches Fail. The buffer is
  // reused, so take must copy what it wants to keep.
  while (const ssize_t size = TEMP_FAILURE_RETRY(read(file.descriptor, piece, sizeof piece))) {
    if (size < 0) Fail("read", path);
    take({piece, static_cast<size_t>(size)});
  }
}

void WriteFile(const std::string& path, std::string_view bytes) {
  // The temporary OpenFile lives until WriteAll has returned. The old content goes on opening, so
  // a failed write can leave only part of the new.
  WriteAll(OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).descriptor, bytes, path);
}

void AppendToFile(const std::string& path, std::string_view bytes) {
  WriteAll(OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).descriptor, bytes, path);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  AtomicFile file(path);
  file.Write(bytes);
  file.Commit();
}

// Where the file system allows it the draft has no name until Commit, so that a killed process leaves nothing behind.
// In the instant between naming and moving it, its name is one that the next write of the same path takes over.
AtomicFile::AtomicFile(std::string path) : _path(std::move(path)), _draftPath(_path + ".draft~") {
  // Called for its check alone, before there is a descriptor to close.
  NativePath(_path);
  // The draft has to be in the target's folder, as neither a link nor a rename can cross file
  // systems.
  _descriptor = open(FolderOf(_path).c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
  if (_descriptor >= 0) return;

  static std::atomic<unsigned> drafts = 0;
  // The process and the counter keep drafts of the same path apart, between processes and between
  // threads.
  _draftPath += fmt::format("{}.{}", getpid(), ++drafts);
  _descriptor = open(_draftPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (_descriptor < 0) Fail("create", _path);
  _draftExists = true;
}

AtomicFile::~AtomicFile() {
  close(_descriptor);
  if (_draftExists) unlink(_draftPath.c_str());
}

void AtomicFile::Write(std::string_view bytes) { WriteAll(_descriptor, bytes, _path); }

void AtomicFile::Commit() {
  // The data must be on the disk before the name leads to it, or a crash could leave the path with
  // incomplete content.
  if (fdatasync(_descriptor) != 0) Fail("write", _path);

  // Unnamed drafts of one path share one draft name, so the threads have to take turns from here
  // to the rename.
  static std::mutex draftNames;
  const std::lock_guard lock(draftNames);
  if (!_draftExists) {
    // This entry is a link to the open file; AT_SYMLINK_FOLLOW makes linkat name the file itself
    // and not the entry.
    const std::string unnamed = fmt::format("/proc/self/fd/{}", _descriptor);
    const auto linkAs = [&](const std::string& name) {
      return linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    // A draft left by a killed process would make the second linkAs fail.
    unlink(_draftPath.c_str());
    // linkat does not replace anything, so this succeeds only for a new path. With EEXIST the
    // draft gets its own name first, and rename then replaces the old file in one step.
    if (linkAs(_path)) return;
    if (errno != EEXIST || !linkAs(_draftPath)) Fail("create", _path);
    // Set before the rename, so that the destructor removes the draft if that fails.
    _draftExists = true;
  }
  if (rename(_draftPath.c_str(), _path.c_str()) != 0) Fail("replace", _path);
  _draftExists = false;
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(NativePath(path), error);
  if (error) Fail("create the folder", path, error.value());
}

void CreateParentFolder(const std::string& path) { CreateFolder(FolderOf(path)); }

void RemoveFile(const std::string& path) {
  // ENOTDIR means that a parent in the path is no folder, so the file cannot exist either.
  if (unlink(NativePath(path)) != 0 && errno != ENOENT && errno != ENOTDIR) Fail("delete", path);
}

bool RemoveEmptyFolders(const std::string& path) {
  if (!FolderExists(path)) return false;
  bool holdsMore = false;
  // The call stands on the right of |=, which does not short-circuit, so the remaining folders are
  // still cleaned after one has to stay.
  for (const std::string& folder : ListFolder(path).folders) holdsMore |= !RemoveEmptyFolders(folder);
  if (holdsMore) return false;
  if (rmdir(NativePath(path)) == 0) return true;
  if (errno != ENOTEMPTY && errno != EEXIST) Fail("delete the folder", path);
  return false;
}

void RemoveFolder(const std::string& path, bool withContent) {
  if (!FolderExists(path)) return;
  // With a "/" at its end, a link would stand for the folder that it leads to.
  const std::string bare = path.substr(0, path.find_last_not_of('/') + 1);
  std::error_code error;
  // Without withContent, a folder that still holds something is an error.
  withContent ? std::filesystem::remove_all(bare, error) : std::filesystem::remove(bare, error);
  if (error) Fail("delete the folder", path, error.value());
}

void MoveFolder(const std::string& source, const std::string& target) {
  // rename alone would silently replace an empty folder at the target.
  if (StatusOf(target).st_mode != 0) Fail("move a folder to", target, EEXIST);
  if (rename(NativePath(source), NativePath(target)) != 0) Fail("move the folder", source);
}

void CopyFile(const std::string& source, const std::string& target) {
  std::error_code missing;
  // Also recognises one file under two names, such as a link. A target that does not exist yet
  // only sets the error code, and the copy goes on.
  if (std::filesystem::equivalent(NativePath(source), NativePath(target), missing)) {
    throw Error("cannot copy {} onto itself", source);
  }
  AtomicFile copy(target);
  ReadFileInPieces(source, [&](std::string_view piece) { copy.Write(piece); });
  copy.Commit();
}

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.starts_with('/') || HoldsNul(path)) return false;
  const auto segments = Split(path, '/');
  // Whole segments are compared: "a..b" passes, while "a/../b" is refused although it would stay
  // inside.
  return std::ranges::find(segments, "..") == segments.end();
}

}  // namespace parlour
