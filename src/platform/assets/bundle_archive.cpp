/*
 * Reads and writes bundles as zips held in memory. The constructor checks size and CRC before it
 * opens the zip, then takes the name and the file list from the index; Read fetches a file's bytes
 * from under "content/" when asked. Write produces the same layout.
 */
#include "platform/assets/bundle_archive.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "platform/assets/zip_handles.h"
#include "platform/meta/json_reader.h"

namespace parlour {
namespace {

const std::string kIndexPath = "index.json";
const std::string kContentFolder = "content/";

std::string ReadEntry(zip_t* zip, const std::string& path) {
  zip_stat_t status;
  if (zip_stat(zip, path.c_str(), 0, &status) != 0) throw Error("the bundle lacks {}", path);
  // The size comes from the zip's own directory, so it is checked before memory is allocated for
  // it.
  if (status.size > BundleArchive::kMaxFileSize) throw Error("{} is too large: {} bytes", path, status.size);
  const ZipEntryReader file(zip_fopen_index(zip, status.index, 0), zip_fclose);

  // The checksum is compared only when the end of the entry has been read, so one byte more is asked for.
  std::string bytes(status.size + 1, '\0');
  // For an entry of 10 bytes, the first read must give 10 of the 11 asked for, and the second 0
  // for the end; a wrong checksum gives -1.
  const bool isWhole = file &&
                       zip_fread(file.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(status.size) &&
                       zip_fread(file.get(), &bytes.back(), 1) == 0;
  if (!isWhole) throw Error("{} is damaged", path);
  bytes.pop_back();
  return bytes;
}

void AddEntry(zip_t* zip, const std::string& path, std::string_view bytes) {
  const zip_uint64_t index = AddZipEntry(zip, path, ZipSourceOver(bytes));
  // A zip stores local time, so it is the local time that has to be fixed.
  std::tm fixedTime{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  zip_file_set_mtime(zip, index, std::mktime(&fixedTime), 0);
}

}  // namespace

// The bytes sit behind a pointer so that they stay in place when the archive is moved, with the
// zip still reading them. _zip is declared after _bytes, so it is discarded first.
BundleArchive::BundleArchive(std::string bytes, uint32_t crc)
    : _bytes(std::make_unique<std::string>(std::move(bytes))), _zip(nullptr, zip_discard) {
  if (_bytes->size() > kMaxSize) throw Error("the bundle is too large: {} bytes", _bytes->size());
  if (crc != 0 && Crc32(*_bytes) != crc) throw Error("the CRC is {}, and {} was expected", Crc32(*_bytes), crc);
  _zip = OpenZip(ZipSourceOver(*_bytes), ZIP_RDONLY | ZIP_CHECKCONS, "not a bundle");
  AtPlace(kIndexPath, [&] {
    const Json index = ParseJson(ReadEntry(_zip.get(), kIndexPath));
    index.at("name").get_to(_name);
    index.at("files").get_to(_files);
  });
}

std::string BundleArchive::Read(const std::string& path) const { return ReadEntry(_zip.get(), kContentFolder + path); }

std::string BundleArchive::Write(const std::string& name, const std::map<std::string, std::string>& files) {
  Json index{{"name", name}, {"files", Json::array()}};
  for (const auto& [path, bytes] : files) index["files"].push_back(path);
  // libzip reads its sources when the zip is closed, so this text has to last until CloseZip
  // returns.
  const std::string indexText = index.dump();

  const ZipSource output = ZipSourceOver({});
  Zip zip = OpenZip(output, ZIP_TRUNCATE, "cannot write the bundle " + name);
  AddEntry(zip.get(), kIndexPath, indexText);
  for (const auto& [path, bytes] : files) AddEntry(zip.get(), kContentFolder + path, bytes);
  CloseZip(std::move(zip), "the bundle " + name);

  zip_stat_t status;
  // The finished zip is in `output`, whose handle outlives the zip object, and a source must be
  // opened before it is read.
  if (zip_source_stat(output.get(), &status) != 0 || zip_source_open(output.get()) != 0) throw std::bad_alloc();
  std::string bytes(status.size, '\0');
  zip_source_read(output.get(), bytes.data(), bytes.size());
  zip_source_close(output.get());
  return bytes;
}

}  // namespace parlour
