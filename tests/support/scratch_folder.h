#pragma once

#include <string>
#include <string_view>

namespace parlour {

/// A new, empty folder that goes with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return _path; }
  std::string operator/(std::string_view relative) const { return _path + "/" + std::string(relative); }
  /// Makes the folders on the way, and returns the file's full path.
  std::string Write(std::string_view relative, std::string_view bytes) const;

 private:
  std::string _path;
};

}  // namespace parlour
