/*
 * Makes a uniquely named folder below the system's temporary one, and deletes it with all its
 * content in the destructor.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

#include "base/error.h"
#include "base/files.h"

namespace parlour {

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "parlour-XXXXXX") {
  // mkdtemp replaces the X's in place, so _path then holds the real name.
  if (!mkdtemp(_path.data())) throw Error("cannot create {}", _path);
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string ScratchFolder::Write(std::string_view relative, std::string_view bytes) const {
  const std::string path = *this / relative;
  CreateParentFolder(path);
  WriteFile(path, bytes);
  return path;
}

}  // namespace parlour
