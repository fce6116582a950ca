#include "base/files.h"
#include "base/log.h"
#include "base/utf.h"
#include "client/net/www_util.h"
#include "client/resources/file_utility.h"
#include "client/util/help_fun.h"

// The members of FileUtility that work on files and folders, and its downloads.

namespace parlour {
namespace {

void Append(Object& list, const std::vector<std::string>& paths) {
  if (auto* live = Cast<List>(&list)) {
    for (const std::string& path : paths) live->Add(Box(path));
  } else if (auto* table = Cast<Table>(&list)) {
    size_t index = table->Elements().size();
    for (const std::string& path : paths) table->Set(++index, path);
  } else {
    throw Error("a list is needed, not {}", list.Type().Name());
  }
}

std::optional<FolderListing> ListOrLog(const std::string& directory) {
  try {
    return ListFolder(directory);
  } catch (const Error&) {
    Log::Error("GetFileName文件失败：{}", directory);
    return std::nullopt;
  }
}

/// As far as they can be listed.
std::vector<std::string> FilesBelow(const std::string& directory) {
  std::vector<std::string> files;
  if (!ListOrLog(directory)) return files;
  Guarded([&] {
    WalkFolders(directory, [&](const std::string&, const FolderListing& listing) {
      files.insert(files.end(), listing.files.begin(), listing.files.end());
    });
  });
  return files;
}

void SaveDownload(WWWOperation& operation, std::string saveFile, FileUtility::TextCallback onDownload,
                  Callback<void(float)> onProgress) {
  operation.SubscribeWithProgress(
      [=](WWWOperation& ended) {
        const HttpResponse& response = ended.Response();
        if (std::string why = response.WhyNotWhole(); !why.empty()) return onDownload(std::move(why));
        onDownload(FileUtility::SaveFile(saveFile, response.body, false) ? "download sucess" : "save file error");
      },
      [=](WWWOperation& ended) { onDownload(ended.error().value_or("")); },
      [=](WWWOperation& running) { onProgress(running.Progress()); });
}

}  // namespace

bool FileUtility::GetFileName(const std::string& directory, Object* list) {
  if (!list) return true;
  const auto listing = ListOrLog(directory);
  if (listing) Append(*list, listing->files);
  return listing.has_value();
}

Value FileUtility::GetDirectoryFiles(const std::string& directory, Object* list) {
  if (!list) return Box(FilesBelow(directory));
  Append(*list, FilesBelow(directory));
  return Box(list);
}

int64_t FileUtility::GetDirectorFilesSize(const std::string& directory) {
  int64_t size = 0;
  const auto add = [&](const std::string&, const FolderListing& listing) {
    for (const std::string& file : listing.files) {
      Log::Info("Name:{}", file.substr(file.rfind('/') + 1));
      size += FileSize(file);
    }
  };
  return FolderExists(directory) && Guarded([&] { WalkFolders(directory, add); }) ? size : 0;
}

int64_t FileUtility::GetFilesSize(const std::string& file) {
  int64_t size = 0;
  return !FileExists(file) || Guarded([&] { size = FileSize(file); }) ? size : -1;
}

std::vector<std::string> FileUtility::GetDirectories(const std::string& directory) {
  return ListFolder(directory).folders;
}

bool FileUtility::DeleteDirectory(const std::string& directory, bool) {
  HelpFun::LogMain("DeleteDirectory :" + directory);
  std::vector<std::string> folders;
  bool succeeded = !FolderExists(directory) || Guarded([&] { folders = GetDirectories(directory); });
  // File by file first, so that one that will not go does not keep the others.
  for (const std::string& folder : folders) {
    for (const std::string& file : FilesBelow(folder)) succeeded &= Delete(file);
  }
  for (const std::string& folder : folders) succeeded &= DirectoryDelete(folder, true);
  return succeeded;
}

bool FileUtility::DirectoryMove(const std::string& path, const std::string& newPath) {
  return !FolderExists(path) || Guarded([&] { MoveFolder(path, newPath); });
}

bool FileUtility::DirectoryDelete(const std::string& path, bool recursive) {
  return Guarded([&] { RemoveFolder(path, recursive); });
}

void FileUtility::DirectoryCreate(const std::string& path) {
  Guarded([&] { CreateFolder(path); });
}

bool FileUtility::Delete(const std::string& path) {
  return Guarded([&] { RemoveFile(path); });
}

void FileUtility::WriteAllText(const std::string& path, const OptionalText& content) {
  WriteFile(path, "\xEF\xBB\xBF" + content.value_or(""));
}

std::string FileUtility::ReadAllText(const std::string& path) { return DecodeText(ReadFile(path)); }

Ref<ByteArray> FileUtility::ReadAllBytes(const std::string& path) { return New<ByteArray>(ReadFile(path)); }

bool FileUtility::Copy(const std::string& sourcePath, const std::string& targetPath) {
  try {
    CopyFile(sourcePath, targetPath);
    return true;
  } catch (const std::exception& error) {
    Log::Write(LogType::Error, error.what());
    return false;
  }
}

void FileUtility::DownloadFile(std::string serverUrl, std::string saveFile, TextCallback onDownload,
                               Callback<void(float)> onProgress) {
  SaveDownload(*WWWUtil::Get(std::move(serverUrl)), std::move(saveFile), onDownload, onProgress);
}

void FileUtility::DownloadFileWithWebRequest(std::string serverUrl, std::string saveFile, TextCallback onDownload,
                                             Callback<void(float)> onProgress) {
  SaveDownload(*WWWUtil::GetFromWebRequest(std::move(serverUrl)), std::move(saveFile), onDownload, onProgress);
}

}  // namespace parlour
