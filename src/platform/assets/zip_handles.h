#pragma once

#include <zip.h>

#include <memory>
#include <string>

// The libzip side of bundles and zip files. Private to this folder. Every failure throws.

namespace parlour {

using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipEntryReader = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// The bytes must outlive it.
ZipSource ZipSourceOver(std::string_view bytes);
/// The file is read, or replaced, only when it is needed.
ZipSource ZipSourceOfFile(const std::string& path);

/// `failure` begins the error's text.
Zip OpenZip(const ZipSource& source, int flags, std::string_view failure);
/// Replaces an entry of the same name, and returns the index.
zip_uint64_t AddZipEntry(zip_t* zip, const std::string& name, ZipSource content);
/// Writes out what was added. `name` is for the error's text.
void CloseZip(Zip zip, std::string_view name);

}  // namespace parlour
