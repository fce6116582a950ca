#pragma once

#include <stop_token>

#include "platform/meta/describe.h"

namespace parlour {

/// Files for the scripts and the host. Paths are full paths unless said otherwise.
class FileUtility {
  PARLOUR_STATIC_CLASS(FileUtility, "FileUtility");

  using TextCallback = Callback<void(std::string)>;
  using NumberCallback = Callback<void(int)>;

  static constexpr int kZipSucceeded = 0;
  static constexpr int kZipFailed = -1;

  static std::string packagedDataPath();
  /// Makes the folder. A failure is logged and gives false. Any thread.
  static bool SaveFile(const std::string& fullPath, ByteView bytes, bool append);

  /// The stored form of a relative bundle path, which is the path itself unless the configuration says otherwise.
  static std::string EncryptFilePath(const std::string& path);
  static std::string DecryptFilePath(const std::string& path);

  /// These encode and decode a packaged script in place.
  static void TextProcess(std::string& bytes);
  static void TextDecode(std::string& bytes);
  static void Test();

  // These log their failures. A list is the host's or a script's table, and is appended to.
  static bool GetFileName(const std::string& directory, Object* list);
  /// The whole tree's, a directory's own before those of its subdirectories.
  static Value GetDirectoryFiles(const std::string& directory, Object* list);
  static int64_t GetDirectorFilesSize(const std::string& directory);
  /// 0 for a missing file, and -1 for a failure.
  static int64_t GetFilesSize(const std::string& file);
  /// Deletes the subdirectories. The directory and its own files stay, whatever the flag says.
  static bool DeleteDirectory(const std::string& directory, bool includeSelfDirectory);
  /// A missing directory is no failure.
  static bool DirectoryMove(const std::string& path, const std::string& newPath);
  static bool DirectoryDelete(const std::string& path, bool recursive);
  static void DirectoryCreate(const std::string& path);
  static bool Delete(const std::string& path);
  /// A failure leaves the target as it was.
  static bool Copy(const std::string& sourcePath, const std::string& targetPath);

  // These throw theirs.
  static std::vector<std::string> GetDirectories(const std::string& directory);
  /// As UTF-8 with a byte-order mark.
  static void WriteAllText(const std::string& path, const OptionalText& content);
  static std::string ReadAllText(const std::string& path);
  static Ref<ByteArray> ReadAllBytes(const std::string& path);

  /// These report "download sucess", "save file error" or the transfer's error.
  static void DownloadFile(std::string serverUrl, std::string saveFile, TextCallback onDownload,
                           Callback<void(float)> onProgress);
  static void DownloadFileWithWebRequest(std::string serverUrl, std::string saveFile, TextCallback onDownload,
                                         Callback<void(float)> onProgress);

  /// Runs zip work and gives its result code. A failure is logged, unless it comes of the stop. Any thread.
  static int ZipResult(const std::function<void()>& work, const std::stop_token& stop = {});
  /// The two flags have no effect. The progress is the number of entries extracted.
  static int DecompressZip(const std::string& sourceFile, const std::string& extractFileDirectory, bool largeFiles,
                           bool fullPaths);
  static void Decompress7ZipAsync(const std::string& sourceFile, const std::string& extractFileDirectory,
                                  bool largeFiles, bool fullPaths, NumberCallback onResult, NumberCallback onProgress);
  // Without their input these do nothing and report nothing.
  static void CompressFir(int levelOfCompression, const std::string& zipArchive, const std::string& inFilePath,
                          bool append, const std::string& fileName, const std::string& comment);
  static void CompressFirAsync(int levelOfCompression, const std::string& zipArchive, const std::string& inFilePath,
                               bool append, const std::string& fileName, const std::string& comment);
  static void CompressDir(const std::string& sourceDir, int levelOfCompression, const std::string& zipArchive,
                          bool includeRoot);
  static void CompressDirAsync(const std::string& sourceDir, int levelOfCompression, const std::string& zipArchive,
                               bool includeRoot, NumberCallback onResult);

  static const std::string text;
  /// Scripts may change it or replace it.
  static Ref<ByteArray> textDecode;
};

}  // namespace parlour
