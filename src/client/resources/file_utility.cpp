#include "client/resources/file_utility.h"

#include "base/files.h"
#include "client/host/core/game_config_project.h"
#include "client/host/core/startup_state.h"
#include "platform/device/application.h"

namespace parlour {

const std::string FileUtility::text = ScriptEncodeTable();
Ref<ByteArray> FileUtility::textDecode = New<ByteArray>(ScriptDecodeTable());

void FileUtility::Describe(TypeBuilder<FileUtility>& type) {
  type.StaticProperty("packagedDataPath", &packagedDataPath)
      .StaticField("textDecode", &textDecode)
      .Static("SaveFile", &SaveFile)
      .Static("SaveFile",
              [](const std::string& path, const std::string& content) { return SaveFile(path, content, false); })
      .Static("EncryptFilePath", &EncryptFilePath)
      .Static("DecryptFilePath", &DecryptFilePath)
      .Static("Test", &Test)
      .Static("SaveToPersistenDataPath", [](const OptionalText&, std::optional<ByteView>) { /* It has no effect. */ })
      .Static("Exists", [](const OptionalText& path) { return path && FileExists(*path); })
      .Static("DirectoryExists", [](const OptionalText& path) { return path && FolderExists(*path); })
      .Static("DeleteDirectory", &DeleteDirectory, Defaults(false))
      .Static("DirectoryDelete", &DirectoryDelete, Defaults(false))
      .Static("GetFileName", &GetFileName)
      .Static("GetDirectoryFiles", &GetDirectoryFiles)
      .Static("GetDirectorFilesSize", &GetDirectorFilesSize)
      .Static("GetFilesSize", &GetFilesSize)
      .Static("GetDirectories", &GetDirectories)
      .Static("DirectoryMove", &DirectoryMove)
      .Static("DirectoryCreate", &DirectoryCreate)
      .Static("Delete", &Delete)
      .Static("WriteAllText", &WriteAllText)
      .Static("ReadAllText", &ReadAllText)
      .Static("ReadAllBytes", &ReadAllBytes)
      .Static("Copy", &Copy)
      .Static("DownloadFile", &DownloadFile)
      .Static("DownloadFileWithWebRequest", &DownloadFileWithWebRequest)
      .Static("Decompress7ZipAsync", &Decompress7ZipAsync)
      .Static("CompressDirAsync", &CompressDirAsync)
      .Static("DecompressZip", &DecompressZip, Defaults(false, false))
      .Static("Decompress7Zip", &DecompressZip, Defaults(false, false))
      .Static("CompressFir", &CompressFir, Defaults(false, "", ""))
      .Static("CompressFirAsync", &CompressFirAsync, Defaults(false, "", ""))
      .Static("CompressDir", &CompressDir, Defaults(false));
}

std::string FileUtility::packagedDataPath() { return Application::PackagedDataPath(); }

bool FileUtility::SaveFile(const std::string& fullPath, ByteView bytes, bool append) {
  return Guarded([&] {
    CreateParentFolder(fullPath);
    append ? AppendToFile(fullPath, bytes) : WriteFile(fullPath, bytes);
  });
}

std::string FileUtility::EncryptFilePath(const std::string& path) {
  if (!GameConfigProject::instance()->assetBundleFilePathEncrypt) return path;
  return EncryptedFilePath(path, StartupState::encryptFilePathHeadStr);
}

std::string FileUtility::DecryptFilePath(const std::string& path) {
  return DecryptedFilePath(path, StartupState::encryptFilePathHeadStr);
}

void FileUtility::TextProcess(std::string& bytes) { Substitute(bytes, text); }

void FileUtility::TextDecode(std::string& bytes) { Substitute(bytes, textDecode->bytes); }

void FileUtility::Test() {
  std::string bytes = "\1\2\3";
  TextProcess(bytes);
  TextDecode(bytes);
}

}  // namespace parlour
