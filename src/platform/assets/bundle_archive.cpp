#include "platform/assets/bundle_archive.h"

#include <zip.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "platform/meta/json_reader.h"

namespace parlour {
namespace {

const std::string kIndexPath = "index.json";
const std::string kContentFolder = "content/";

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOver(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

Zip OpenZip(const Source& source, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  Zip zip(zip_open_from_source(source.get(), flags, &error), zip_discard);
  const std::string cause = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!zip) throw Error("not a bundle: {}", cause);
  zip_source_keep(source.get());
  return zip;
}

std::string ReadEntry(zip_t* zip, const std::string& path) {
  zip_stat_t status;
  if (zip_stat(zip, path.c_str(), 0, &status) != 0) throw Error("the bundle lacks {}", path);
  if (status.size > BundleArchive::kMaxFileSize) throw Error("{} is too large: {} bytes", path, status.size);
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, status.index, 0), zip_fclose);

  // The checksum is compared only when the end of the entry has been read, so one byte more is asked for.
  std::string bytes(status.size + 1, '\0');
  const bool isWhole = file &&
                       zip_fread(file.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(status.size) &&
                       zip_fread(file.get(), &bytes.back(), 1) == 0;
  if (!isWhole) throw Error("{} is damaged", path);
  bytes.pop_back();
  return bytes;
}

void AddEntry(zip_t* zip, const std::string& path, std::string_view bytes) {
  Source source = SourceOver(bytes);
  const zip_int64_t index = zip_file_add(zip, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) throw Error("cannot add {}: {}", path, zip_strerror(zip));
  source.release();
  // A zip stores local time, so it is the local time that has to be fixed.
  std::tm fixedTime{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  zip_file_set_mtime(zip, index, std::mktime(&fixedTime), 0);
}

}  // namespace

BundleArchive::BundleArchive(std::string bytes, uint32_t crc)
    : _bytes(std::make_unique<std::string>(std::move(bytes))), _zip(nullptr, zip_discard) {
  if (_bytes->size() > kMaxSize) throw Error("the bundle is too large: {} bytes", _bytes->size());
  if (crc != 0 && Crc32(*_bytes) != crc) throw Error("the CRC is {}, and {} was expected", Crc32(*_bytes), crc);
  _zip = OpenZip(SourceOver(*_bytes), ZIP_RDONLY | ZIP_CHECKCONS);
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
  const std::string indexText = index.dump();

  const Source output = SourceOver({});
  Zip zip = OpenZip(output, ZIP_TRUNCATE);
  AddEntry(zip.get(), kIndexPath, indexText);
  for (const auto& [path, bytes] : files) AddEntry(zip.get(), kContentFolder + path, bytes);
  if (zip_close(zip.get()) != 0) throw Error("cannot write the bundle {}: {}", name, zip_strerror(zip.get()));
  zip.release();

  zip_stat_t status;
  if (zip_source_stat(output.get(), &status) != 0 || zip_source_open(output.get()) != 0) throw std::bad_alloc();
  std::string bytes(status.size, '\0');
  zip_source_read(output.get(), bytes.data(), bytes.size());
  zip_source_close(output.get());
  return bytes;
}

}  // namespace parlour
