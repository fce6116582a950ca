#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Digests are returned as raw bytes.

namespace parlour {

enum class DigestKind { Md5, Sha1, Sha256 };

std::string Digest(DigestKind kind, std::string_view bytes);
/// Reads the file piece by piece. Throws when it cannot be read.
std::string DigestFile(DigestKind kind, const std::string& path);
std::string Hmac(DigestKind kind, std::string_view key, std::string_view bytes);
uint32_t Crc32(std::string_view bytes);
/// The number that stands for the name of an animator's parameter or state.
inline int32_t NameHash(std::string_view name) { return static_cast<int32_t>(Crc32(name)); }

}  // namespace parlour
