#pragma once

#include "platform/assets/asset_bundle.h"
#include "platform/web/transfer.h"

namespace parlour {

/// The body that a WebRequest sends.
class UploadHandler final : public Object {
  PARLOUR_CLASS(UploadHandler, Object, "Engine.Networking.UploadHandler");

  UploadHandler(ByteView bytes, std::string contentType) : bytes(bytes), contentType(std::move(contentType)) {}

  std::string bytes;
  /// A "Content-Type" header of the request goes before it.
  std::string contentType;
};

/// Takes the body that a WebRequest receives. It has nothing until the request is done.
class DownloadHandler : public Object {
  PARLOUR_CLASS(DownloadHandler, Object, "Engine.Networking.DownloadHandler");

  bool IsDone() const { return _transfer && _transfer->IsDone(); }
  std::string_view Data() const { return IsDone() ? _transfer->Response().body : std::string_view(); }
  std::string Text() const;

 protected:
  DownloadHandler() = default;
  bool Succeeded() const { return IsDone() && _transfer->Response().error.empty(); }

 private:
  friend class WebRequest;
  virtual void Prepare(HttpRequest&) const {}

  std::shared_ptr<Transfer> _transfer;
};

class BufferDownloadHandler final : public DownloadHandler {
  PARLOUR_CLASS(BufferDownloadHandler, DownloadHandler, "Engine.Networking.BufferDownloadHandler");
};

/// Writes the body of a successful response to a file, whole or not at all, and keeps nothing in memory.
class FileDownloadHandler final : public DownloadHandler {
  PARLOUR_CLASS(FileDownloadHandler, DownloadHandler, "Engine.Networking.FileDownloadHandler");

  explicit FileDownloadHandler(std::string path) : _path(std::move(path)) {}

 private:
  void Prepare(HttpRequest& request) const override;

  std::string _path;
};

class BundleDownloadHandler final : public DownloadHandler {
  PARLOUR_CLASS(BundleDownloadHandler, DownloadHandler, "Engine.Networking.BundleDownloadHandler");

  explicit BundleDownloadHandler(uint32_t crc = 0) : _crc(crc) {}
  /// None unless the request succeeded and brought a bundle.
  Ref<AssetBundle> Bundle();

 private:
  uint32_t _crc;
  std::optional<Ref<AssetBundle>> _bundle;
};

}  // namespace parlour
