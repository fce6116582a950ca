#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// Byte substitution and the DES ciphers whose keys are build settings. Cipher texts are Base64. Every failure throws,
/// a setting that is needed and empty included.
class KeshSecurity {
  PARLOUR_STATIC_CLASS(KeshSecurity, "KeshSecurity");

  /// In place, through the send map and the receive map.
  static void EncodeData(ByteArray* data);
  static void DecodeData(ByteArray* data);

  /// The key is the MD5 of the pass phrase, which is the setting "_sStrKey" unless given. The encoding is named as
  /// iconv names it ("UTF-16LE", "GBK"), and is UTF-8 unless given.
  static std::string Encrypt3DES(std::string_view text, const OptionalText& passPhrase, const OptionalText& encoding);
  static std::string Decrypt3DES(std::string_view text, const OptionalText& passPhrase, const OptionalText& encoding);

  /// Single DES under the settings "desKey" and "desIv", whatever the names say.
  static std::string Md5Encrypt(std::string_view text);
  static std::string Md5Decrypt(std::string_view text);

  /// 256 bytes each, which the scripts supply.
  static inline Ref<ByteArray> g_SendByteMap;
  static inline Ref<ByteArray> g_RecvByteMap;
};

}  // namespace parlour
