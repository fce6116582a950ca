#include "platform/web/web_handlers.h"

#include "base/files.h"
#include "base/utf.h"

namespace parlour {

void UploadHandler::Describe(TypeBuilder<UploadHandler, Object>& type) {
  type.Factory(
          [](ByteView bytes, std::string contentType) { return New<UploadHandler>(bytes, std::move(contentType)); },
          Defaults("application/octet-stream"))
      .Names("bytes, contentType")
      .Property("data", [](const UploadHandler& handler) { return ByteView(handler.bytes); })
      .Field("contentType", &UploadHandler::contentType, kScript);
}

void DownloadHandler::Describe(TypeBuilder<DownloadHandler, Object>& type) {
  type.Property("isDone", &DownloadHandler::IsDone)
      .Property("data", [](const DownloadHandler& handler) { return ByteView(handler.Data()); })
      .Property("text", &DownloadHandler::Text);
}

std::string DownloadHandler::Text() const { return DecodeText(Data()); }

void BufferDownloadHandler::Describe(TypeBuilder<BufferDownloadHandler, DownloadHandler>& type) {
  type.Constructor<>();
}

void FileDownloadHandler::Describe(TypeBuilder<FileDownloadHandler, DownloadHandler>& type) {
  type.Constructor<std::string>().Names("path");
}

void FileDownloadHandler::Prepare(HttpRequest& request) const {
  if (_path.empty()) throw Error("the download has no path");
  CreateParentFolder(_path);
  request.saveTo = _path;
}

void BundleDownloadHandler::Describe(TypeBuilder<BundleDownloadHandler, DownloadHandler>& type) {
  type.Constructor<>().Constructor<uint32_t>().Names("crc").Property("bundle", &BundleDownloadHandler::Bundle);
}

Ref<AssetBundle> BundleDownloadHandler::Bundle() {
  if (!_bundle && Succeeded()) _bundle = AssetBundle::LoadFromMemory(Data(), _crc);
  return _bundle.value_or(nullptr);
}

}  // namespace parlour
