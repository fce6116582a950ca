#pragma once

#include <span>
#include <string>
#include <string_view>

// Where content lies and how it is stored: what the client and the packer must agree on.

namespace parlour {

/// Below the persistent data folder and, for script bundles, below the packaged data folder.
inline constexpr std::string_view kBundleFolder = "Android/AssetDataBytes/AssetBundle/";
inline constexpr std::string_view kVersionListName = "version.txt";
inline constexpr const char* kManifestBundle = "asset_bundle_manifest";
inline constexpr const char* kCrcTableBundle = "asset_bundle_crc";
inline constexpr const char* kCrcTableAsset = "crc";
inline constexpr const char* kDefaultPathPrefix = "QP";

/// The host's own files at the top of the persistent data folder.
inline constexpr std::string_view kAccountFileName = "account.txt";
inline constexpr std::string_view kLocalDataFileName = "localdata.txt";
inline constexpr std::string_view kClientLogFileName = "LogRecord.text";
/// Whether a path in the persistent data folder, given by its segments, is the host's own: one of those files, the
/// preferences, the version list, anything in the browser's folder, or anything below one of those files. Downloaded
/// content may not take it.
bool IsHostPath(std::span<const std::string_view> segments);

/// "lua" for a module at the top; "lua_game_ui" for game/ui/hall.
std::string ScriptBundleKey(std::string_view modulePath);
std::string ScriptAssetName(std::string_view modulePath);
/// Before the path rule.
std::string ScriptBundlePath(std::string_view key);

/// The stored form of a path: each folder and the name up to its first "." become the prefix and their Base64.
std::string EncryptedFilePath(std::string_view path, std::string_view prefix);
/// Throws for a segment shorter than the prefix.
std::string DecryptedFilePath(std::string_view path, std::string_view prefix);

/// The 256 bytes that packaged scripts are written with, and those that undo it. They only obscure.
std::string ScriptEncodeTable();
std::string ScriptDecodeTable();
/// Replaces each byte b by table[b]. Throws unless the table has 256 bytes.
void Substitute(std::string& bytes, std::string_view table);

}  // namespace parlour
