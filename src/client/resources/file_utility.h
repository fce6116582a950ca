#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Files for the scripts and the host. Paths are full paths unless said otherwise.
class FileUtility {
  PARLOUR_STATIC_CLASS(FileUtility, "FileUtility");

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

  static const std::string text;
  /// Scripts may change it or replace it.
  static Ref<ByteArray> textDecode;
};

}  // namespace parlour
