#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// The hashes and ciphers of the scripts' protocols. Digests are in lower-case hexadecimal.
class SecurityUtil {
  PARLOUR_STATIC_CLASS(SecurityUtil, "SecurityUtil");

  static std::string GetMd5HashFromFile(const std::string& path);
  static std::string GetMd5HashFromStr(std::string_view text);
  static std::string GetMd5HashFromBytes(ByteView bytes) { return GetMd5HashFromStr(bytes); }
  /// The signature of a request.
  static std::string Getmd5JiaMi(const std::string& TimeChuo, const std::string& UserID, const std::string& salt_a,
                                 const std::string& salt_b);

  /// The key's first 8 characters are both key and IV. Upper-case hexadecimal, or "xxxx" for any failure.
  static std::string DESEncode(const OptionalText& text, const OptionalText& key);
  /// The empty text for any failure.
  static std::string DESDecode(const OptionalText& hex, const OptionalText& key);

  static std::string EncryptBase64(std::string_view text);
  static OptionalText DecryptBase64(const OptionalText& text);

  /// The cipher text is hexadecimal numbers between "@"s. The key is, in Base64, the exponent's length in one byte, the
  /// exponent and the modulus. Any failure gives the cipher text back.
  static OptionalText DecryptString(const OptionalText& cipherText, const OptionalText& key);
};

}  // namespace parlour
