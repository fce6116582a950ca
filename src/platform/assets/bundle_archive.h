#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace parlour {

/// A bundle's file: a zip whose "index.json" is {"name": the bundle's path, "files": [path, ...]}.
/// It knows nothing of assets, and may be used on any one thread at a time. Every failure throws.
class BundleArchive {
 public:
  static constexpr size_t kMaxSize = 1 << 30;
  static constexpr size_t kMaxFileSize = 1 << 28;

  /// A `crc` other than 0 must be the CRC-32 of the bytes.
  explicit BundleArchive(std::string bytes, uint32_t crc = 0);

  const std::string& Name() const { return _name; }
  const std::vector<std::string>& Files() const { return _files; }
  std::string Read(const std::string& path) const;

  /// The same files give the same bytes.
  static std::string Write(const std::string& name, const std::map<std::string, std::string>& files);

 private:
  std::unique_ptr<const std::string> _bytes;
  std::unique_ptr<zip, void (*)(zip*)> _zip;
  std::string _name;
  std::vector<std::string> _files;
};

}  // namespace parlour
