/*
 * Unpacks and writes archives through libzip. Extraction works out and checks every target before
 * it writes the first file. Packing only registers entries; libzip reads and compresses the files
 * when CloseZip runs, so they must stay in place until then. A throw on the way destroys the
 * handle, which discards the pending changes.
 */
#include "platform/assets/zip_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/assets/zip_handles.h"

namespace parlour {
namespace {

namespace fs = std::filesystem;

/// The library deletes an archive without entries instead of writing it.
const std::string kEmptyArchive = std::string("PK\5\6") + std::string(18, '\0');

void CheckNotStopped(const std::stop_token& stop) {
  if (stop.stop_requested()) throw Error("the zip work was stopped");
}

bool IsLink(zip_t* zip, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
  // Unix systems keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, whose type bits
  // 0xA000 mark a link. For other systems those bits say nothing of the kind.
  return (system == ZIP_OPSYS_UNIX || system == ZIP_OPSYS_OS_X) && S_ISLNK(attributes >> 16);
}

/// Where an entry goes, which for a folder ends in "/". Links that are on the disk already must not lead outside
/// either.
std::string TargetOf(zip_t* zip, zip_uint64_t index, const fs::path& root) {
  const char* stored = zip_get_name(zip, index, ZIP_FL_ENC_GUESS);
  // Done before the check, so that "..\\x" is judged as "../x".
  const std::string name = ReplaceAll(stored ? stored : "", "\\", "/");
  if (IsSafeRelativePath(name) && !IsLink(zip, index)) {
    const fs::path target = root / name;
    const fs::path folder = fs::weakly_canonical(target.parent_path());
    // Compares whole path components, and the root must be used up: for /data/app, the folder
    // /data/app/img passes and /data/apple does not. The root has to be canonical, as the folder
    // is resolved too.
    if (std::ranges::mismatch(root, folder).in1 == root.end()) return target;
  }
  throw Error("the entry {} is a link or leads outside the folder", name);
}

void ExtractFile(zip_t* zip, zip_uint64_t index, const std::string& target, const std::stop_token& stop) {
  const ZipEntryReader entry(zip_fopen_index(zip, index, 0), zip_fclose);
  if (!entry) throw Error("cannot extract {}: {}", target, zip_strerror(zip));
  AtomicFile file(target);
  char piece[64 * 1024];
  while (const zip_int64_t size = zip_fread(entry.get(), piece, sizeof piece)) {
    // An error is -1, which also enters the loop, so it must be caught before the cast to size_t.
    // The loop ends at 0, the end of the entry.
    if (size < 0) throw Error("cannot extract {}: {}", target, zip_file_strerror(entry.get()));
    CheckNotStopped(stop);
    file.Write({piece, static_cast<size_t>(size)});
  }
  // A throw above skips this, so a partly read entry does not become the target file.
  file.Commit();
}

Zip OpenForWriting(const std::string& path, bool append, const std::stop_token& stop) {
  CreateParentFolder(path);
  // With ZIP_TRUNCATE the entries of an existing archive are ignored; without it they stay and new
  // ones join them.
  Zip zip = OpenZip(ZipSourceOfFile(path), ZIP_CREATE | (append ? 0 : ZIP_TRUNCATE), "cannot write " + path);
  const auto isStopped = [](zip_t*, void* token) -> int {
    return static_cast<const std::stop_token*>(token)->stop_requested();
  };
  // libzip keeps the token's address and asks during the close, so the token must outlive the Zip.
  // The callers pass their own member.
  zip_register_cancel_callback_with_state(zip.get(), isStopped, nullptr, const_cast<std::stop_token*>(&stop));
  return zip;
}

void AddCompressed(zip_t* zip, const std::string& name, const std::string& file, int level) {
  const zip_uint64_t index = AddZipEntry(zip, name, ZipSourceOfFile(file));
  // Level 12 becomes deflate at 9; 0 and below store. Storing is chosen explicitly, because to
  // libzip a deflate level of 0 means the default level.
  zip_set_file_compression(zip, index, level > 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, std::clamp(level, 0, 9));
}

}  // namespace

void ZipFile::ExtractTo(const std::string& folder, std::atomic<int>& extracted) const {
  CreateFolder(folder);
  if (!FileExists(_path)) throw Error("cannot read {}: not a file", _path);
  const Zip zip = OpenZip(ZipSourceOfFile(_path), ZIP_RDONLY, "cannot read " + _path);
  // Needs an existing folder, which is why CreateFolder comes first.
  const fs::path root = fs::canonical(folder);
  std::vector<std::string> targets(zip_get_num_entries(zip.get(), 0));
  // A loop of its own, so that a refused last entry stops the work before the first is written.
  for (size_t i = 0; i < targets.size(); ++i) targets[i] = TargetOf(zip.get(), i, root);

  for (size_t i = 0; i < targets.size(); ++i, ++extracted) {
    CheckNotStopped(_stop);
    CreateParentFolder(targets[i]);
    // For "img/icons/" the parent path is "img/icons" itself, so the folder has been made by now
    // and nothing is left to extract. It still counts in `extracted`.
    if (!targets[i].ends_with('/')) ExtractFile(zip.get(), i, targets[i], _stop);
  }
}

void ZipFile::AddFile(const std::string& file, int level, bool append, const std::string& name,
                      const std::string& comment) const {
  Zip zip = OpenForWriting(_path, append, _stop);
  AddCompressed(zip.get(), name.empty() ? fs::path(file).filename().string() : name, file, level);
  // The length is checked first because libzip takes it in 16 bits: 65536 would arrive as 0.
  if (comment.size() > UINT16_MAX ||
      (!comment.empty() && zip_set_archive_comment(zip.get(), comment.data(), comment.size()) != 0)) {
    throw Error("cannot write {}: the comment is not a short UTF-8 text", _path);
  }
  CloseZip(std::move(zip), _path);
}

void ZipFile::PackFolder(const std::string& folder, int level, bool includeRoot) const {
  const fs::path root = fs::canonical(NativePath(folder));
  // For /data/save, the file a.txt is named "save/a.txt" with the root and "a.txt" without it.
  const fs::path base = includeRoot ? root.parent_path() : root;
  Zip zip = OpenForWriting(_path, false, _stop);
  // The archive may lie inside the folder and must not be packed into itself. It need not exist
  // yet, hence the weak form.
  const fs::path archive = fs::weakly_canonical(_path);
  WalkFolders(root, [&](const std::string& path, const FolderListing& listing) {
    CheckNotStopped(_stop);
    const fs::path name = fs::path(path).lexically_relative(base);
    // Without `includeRoot` the root's own name is ".", which gets no entry.
    if (name != "." && zip_dir_add(zip.get(), name.c_str(), ZIP_FL_ENC_GUESS) < 0) {
      throw Error("cannot add {}: {}", path, zip_strerror(zip.get()));
    }
    for (const std::string& file : listing.files) {
      if (file != archive) AddCompressed(zip.get(), fs::path(file).lexically_relative(base), file, level);
    }
  });
  // Returning discards the open handle, so only the prepared bytes reach the disk.
  if (zip_get_num_entries(zip.get(), 0) == 0) return WriteFileAtomically(_path, kEmptyArchive);
  CloseZip(std::move(zip), _path);
}

}  // namespace parlour
