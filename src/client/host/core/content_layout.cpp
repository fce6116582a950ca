/*
 * Translates between the names that code uses for content and the names it is stored under, and
 * recodes the bytes of packaged scripts. A module path leads to a bundle key, the key to a bundle
 * path, and EncryptedFilePath turns such a path into its stored form. The functions keep no state.
 * Whatever wrote the content must follow the same rules, so a change here makes content that is
 * already stored unfindable or unreadable.
 */
#include "client/host/core/content_layout.h"

#include <algorithm>
#include <functional>

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"
#include "base/utf.h"
#include "platform/device/application.h"
#include "platform/device/preferences.h"

namespace parlour {
namespace {

constexpr size_t kTableSize = 256;

// Maps each segment before the first "." and puts the extension back unmapped: "ui/hall.bytes"
// becomes map("ui"), "/", map("hall") and ".bytes".
std::string MapSegments(std::string_view path, const std::function<std::string(std::string_view)>& map) {
  std::string result;
  for (const std::string_view segment : Split(path.substr(0, path.find('.')), '/')) result += map(segment) + "/";
  result.pop_back();
  // Searching for either sign ensures that a dot in a folder name, with a slash after it, is not
  // taken for an extension.
  const size_t last = path.find_last_of("./");
  const bool hasExtension = last != path.npos && path[last] == '.' && last + 1 < path.size();
  return hasExtension ? result.append(path.substr(last)) : result;
}

}  // namespace

// The first segment alone decides. An empty path is not the host's.
bool IsHostPath(std::span<const std::string_view> segments) {
  const std::string_view own[] = {kVersionListName, kAccountFileName, kLocalDataFileName, kClientLogFileName,
                                  Preferences::kFileName};
  if (segments.empty()) return false;
  if (segments[0] == Application::kBrowserDataFolder) return true;
  // Nothing can be saved below one of those files either.
  return std::ranges::find(own, segments[0]) != std::end(own);
}

std::string ScriptBundleKey(std::string_view modulePath) {
  const size_t slash = modulePath.rfind('/');
  // A leading slash alone counts as the top too, so "/main" gives "lua" just as "main" does.
  if (slash == modulePath.npos || slash == 0) return "lua";
  return "lua_" + ReplaceAll(ToLower(modulePath.substr(0, slash)), "/", "_");
}

// "game/main" and "game/main.lua" give the same asset name.
std::string ScriptAssetName(std::string_view modulePath) {
  return fmt::format("assets/temp/lua/{}{}.bytes", modulePath, modulePath.ends_with(".lua") ? "" : ".lua");
}

std::string ScriptBundlePath(std::string_view key) { return fmt::format("{}lua/{}.bytes", kBundleFolder, key); }

// With the prefix "QP", "lua/lua.bytes" becomes "QPbHVh/QPbHVh.bytes". Base64 may contain "/",
// which would split a segment in two, so "_" stands in for it.
std::string EncryptedFilePath(std::string_view path, std::string_view prefix) {
  return MapSegments(path, [&](auto segment) { return std::string(prefix) + ReplaceAll(ToBase64(segment), "/", "_"); });
}

// The prefix is removed by its length in UTF-16 units. A remainder that is not valid Base64
// becomes an empty segment.
std::string DecryptedFilePath(std::string_view path, std::string_view prefix) {
  const size_t skipped = ToUtf16(prefix).size();
  return MapSegments(path, [&](std::string_view segment) {
    const std::u16string units = ToUtf16(segment);
    if (units.size() < skipped) throw Error("\"{}\" is shorter than the prefix \"{}\"", segment, prefix);
    return DecodeUtf8(FromBase64(ReplaceAll(ToUtf8(units.substr(skipped)), "_", "/")).value_or(""));
  });
}

std::string ScriptEncodeTable() {
  std::string table(kTableSize, '\0');
  // Multiplying by an odd number, adding and rotating each map the 256 bytes onto themselves.
  for (size_t byte = 0; byte < kTableSize; ++byte) {
    // The cast keeps the low 8 bits before the rotation: for byte 1, 167 + 89 is 256, which
    // becomes 0.
    table[byte] = static_cast<char>(std::rotl(static_cast<uint8_t>(byte * 167 + 89), 3));
  }
  return table;
}

// Writes each index at the place of its encoded value. As no value occurs twice, every entry gets
// filled.
std::string ScriptDecodeTable() {
  std::string table(kTableSize, '\0');
  for (size_t byte = 0; const unsigned char encoded : ScriptEncodeTable()) table[encoded] = static_cast<char>(byte++);
  return table;
}

void Substitute(std::string& bytes, std::string_view table) {
  if (table.size() != kTableSize) throw Error("a substitution table must have {} bytes", kTableSize);
  // Without the cast, a byte above 127 could be a negative index where char is signed.
  for (char& byte : bytes) byte = table[static_cast<unsigned char>(byte)];
}

}  // namespace parlour
