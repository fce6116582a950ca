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
      .Names("fullPath, bytes, append")
      .Static("SaveFile",
              [](const std::string& path, const std::string& content) { return SaveFile(path, content, false); })
      .Names("path, content")
      .Static("EncryptFilePath", &EncryptFilePath)
      .Names("path")
      .Static("DecryptFilePath", &DecryptFilePath)
      .Names("path")
      .Static("Test", &Test)
      .Static("SaveToPersistenDataPath", [](const OptionalText&, std::optional<ByteView>) { /* It has no effect. */ })
      .Names("path, bytes")
      .Static("Exists", [](const OptionalText& path) { return path && FileExists(*path); })
      .Names("path")
      .Static("DirectoryExists", [](const OptionalText& path) { return path && FolderExists(*path); })
      .Names("path")
      .Static("DeleteDirectory", &DeleteDirectory, Defaults(false))
      .Names("directory, includeSelfDirectory")
      .Static("DirectoryDelete", &DirectoryDelete, Defaults(false))
      .Names("path, recursive")
      .Static("GetFileName", &GetFileName)
      .Names("directory, list")
      .Static("GetDirectoryFiles", &GetDirectoryFiles)
      .Names("directory, list")
      .Static("GetDirectorFilesSize", &GetDirectorFilesSize)
      .Names("directory")
      .Static("GetFilesSize", &GetFilesSize)
      .Names("file")
      .Static("GetDirectories", &GetDirectories)
      .Names("directory")
      .Static("DirectoryMove", &DirectoryMove)
      .Names("path, newPath")
      .Static("DirectoryCreate", &DirectoryCreate)
      .Names("path")
      .Static("Delete", &Delete)
      .Names("path")
      .Static("WriteAllText", &WriteAllText)
      .Names("path, content")
      .Static("ReadAllText", &ReadAllText)
      .Names("path")
      .Static("ReadAllBytes", &ReadAllBytes)
      .Names("path")
      .Static("Copy", &Copy)
      .Names("sourcePath, targetPath")
      .Static("DownloadFile", &DownloadFile)
      .Names("serverUrl, saveFile, onDownload(message), onProgress(progress)")
      .Static("DownloadFileWithWebRequest", &DownloadFileWithWebRequest)
      .Names("serverUrl, saveFile, onDownload(message), onProgress(progress)")
      .Static("Decompress7ZipAsync", &Decompress7ZipAsync)
      .Names("sourceFile, extractFileDirectory, largeFiles, fullPaths, onResult(result), onProgress(entries)")
      .Static("CompressDirAsync", &CompressDirAsync)
      .Names("sourceDir, levelOfCompression, zipArchive, includeRoot, onResult(result)")
      .Static("DecompressZip", &DecompressZip, Defaults(false, false))
      .Names("sourceFile, extractFileDirectory, largeFiles, fullPaths")
      .Static("Decompress7Zip", &DecompressZip, Defaults(false, false))
      .Names("sourceFile, extractFileDirectory, largeFiles, fullPaths")
      .Static("CompressFir", &CompressFir, Defaults(false, "", ""))
      .Names("levelOfCompression, zipArchive, inFilePath, append, fileName, comment")
      .Static("CompressFirAsync", &CompressFirAsync, Defaults(false, "", ""))
      .Names("levelOfCompression, zipArchive, inFilePath, append, fileName, comment")
      .Static("CompressDir", &CompressDir, Defaults(false))
      .Names("sourceDir, levelOfCompression, zipArchive, includeRoot");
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
