/*
 * Puts libzip's handles into owners that free or discard them, and turns its error results into
 * exceptions. libzip takes over a handle only when a call succeeds, so ownership is given up after
 * the check and a throw still cleans up.
 */
#include "platform/assets/zip_handles.h"

#include "base/error.h"
#include "base/files.h"

namespace parlour {

ZipSource ZipSourceOver(std::string_view bytes) {
  // The 0 tells libzip not to free the bytes.
  ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

ZipSource ZipSourceOfFile(const std::string& path) {
  ZipSource source(zip_source_file_create(NativePath(path), 0, -1, nullptr), zip_source_free);
  if (!source) throw Error("cannot open {}", path);
  return source;
}

Zip OpenZip(const ZipSource& source, int flags, std::string_view failure) {
  zip_error_t error;
  zip_error_init(&error);
  Zip zip(zip_open_from_source(source.get(), flags, &error), zip_discard);
  // Copied now, since zip_error_fini may free the text.
  const std::string cause = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!zip) throw Error("{}: {}", failure, cause);
  // The archive has taken over one reference; this adds another for the caller's ZipSource, which
  // will free its own.
  zip_source_keep(source.get());
  return zip;
}

zip_uint64_t AddZipEntry(zip_t* zip, const std::string& name, ZipSource content) {
  const zip_int64_t index = zip_file_add(zip, name.c_str(), content.get(), ZIP_FL_ENC_GUESS | ZIP_FL_OVERWRITE);
  if (index < 0) throw Error("cannot add {}: {}", name, zip_strerror(zip));
  static_cast<void>(content.release());  // The archive owns it now.
  return index;
}

void CloseZip(Zip zip, std::string_view name) {
  // After a failed close the handle is still valid, so its error can be read and the owner
  // discards it.
  if (zip_close(zip.get()) != 0) throw Error("cannot write {}: {}", name, zip_strerror(zip.get()));
  static_cast<void>(zip.release());  // Closing has freed it.
}

}  // namespace parlour
