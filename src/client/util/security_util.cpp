/*
 * Computes MD5 digests, DES in CBC mode, Base64 and a modular-power block decryption for scripts.
 * The helpers throw on bad input. DESEncode, DESDecode and DecryptString run them through Attempt,
 * which turns an exception into an empty optional, and then put their own fallback in its place.
 * No state is kept between calls.
 */
#include "client/util/security_util.h"

#include "base/bytes.h"
#include "base/cipher.h"
#include "base/digest.h"
#include "base/text.h"
#include "base/utf.h"

namespace parlour {
namespace {

/// Eight characters are eight bytes only when they are ASCII.
std::string DesKeyOf(std::string_view text) {
  // Anything past the eighth UTF-16 unit is ignored, so "12345678" and "12345678abc" give the same
  // key.
  if (ToUtf16(text).size() < 8) throw Error("the key is too short");
  return ToUtf8(ToUtf16(text).substr(0, 8));
}

// Covers missing arguments too: value() on an empty optional throws std::bad_optional_access, so
// the callers need no null tests as long as they unwrap inside `work`.
template <class Work>
OptionalText Attempt(Work work) {
  try {
    return work();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string DecryptBlocks(std::string_view cipherText, std::string_view key) {
  ByteReader reader(key);
  // The reader moves forward, so the exponent must be taken before the modulus. Key bytes 03 01 00
  // 01 give the exponent 01 00 01, which is 65537, and all that follows is the modulus.
  const std::string_view exponent = reader.Take(reader.Read<uint8_t>());
  const std::string_view modulus = reader.Take(reader.Remaining());
  std::string bytes;
  for (const std::string_view block : Split(cipherText, '@')) {
    // A leading, trailing or doubled "@" leaves an empty piece, which adds nothing.
    if (block.empty()) continue;
    // An odd digit count gets a leading zero so that the digits pair up into bytes: "abc" becomes
    // "0abc", the same number.
    const auto number = FromHex(std::string(block.size() % 2, '0').append(block));
    if (!number) throw Error("a block of the cipher text is not hexadecimal");
    bytes += ModularPower(*number, exponent, modulus);
  }
  // Decoded only after all the blocks are joined, since a multi-byte character may straddle two of
  // them.
  return DecodeUtf8(bytes);
}

}  // namespace

void SecurityUtil::Describe(TypeBuilder<SecurityUtil>& type) {
  type.Static("GetMd5HashFromFile", &GetMd5HashFromFile)
      .Names("path")
      .Static("GetMd5HashFromStr", &GetMd5HashFromStr)
      .Names("text")
      .Static("GetMd5HashFromBytes", &GetMd5HashFromBytes)
      .Names("bytes")
      .Static("Getmd5JiaMi", &Getmd5JiaMi)
      .Names("TimeChuo, UserID, salt_a, salt_b")
      .Static("DESEncode", &DESEncode)
      .Names("text, key")
      .Static("DESDecode", &DESDecode)
      .Names("hex, key")
      .Static("EncryptBase64", &EncryptBase64)
      .Names("text")
      .Static("DecryptBase64", &DecryptBase64)
      .Names("text")
      .Static("DecryptString", &DecryptString)
      .Names("cipherText, key");
}

std::string SecurityUtil::GetMd5HashFromFile(const std::string& path) {
  return ToHex(DigestFile(DigestKind::Md5, path));
}

std::string SecurityUtil::GetMd5HashFromStr(std::string_view text) { return ToHex(Digest(DigestKind::Md5, text)); }

std::string SecurityUtil::Getmd5JiaMi(const std::string& TimeChuo, const std::string& UserID, const std::string& salt_a,
                                      const std::string& salt_b) {
  // The inner digest goes in as 32 lower-case hexadecimal characters, not as 16 bytes. The parts
  // are joined without separators, so their order and exact text decide the result.
  return GetMd5HashFromStr(TimeChuo + GetMd5HashFromStr(salt_a + UserID) + salt_b);
}

std::string SecurityUtil::DESEncode(const OptionalText& text, const OptionalText& key) {
  const auto encode = [&] {
    const std::string desKey = DesKeyOf(key.value());
    return ToUpper(ToHex(Encrypt(CipherKind::DesCbc, text.value(), desKey, desKey)));
  };
  // No real result can equal "xxxx", since x is not a hexadecimal digit.
  return Attempt(encode).value_or("xxxx");
}

std::string SecurityUtil::DESDecode(const OptionalText& hex, const OptionalText& key) {
  const auto decode = [&] {
    const std::string desKey = DesKeyOf(key.value());
    // An odd last digit is dropped: "ABC" has 3 / 2 * 2 = 2 digits kept, which leaves "AB".
    const std::string bytes = FromHex(hex.value().substr(0, hex.value().size() / 2 * 2)).value();
    return DecodeUtf8(Decrypt(CipherKind::DesCbc, bytes, desKey, desKey));
  };
  return Attempt(decode).value_or("");
}

std::string SecurityUtil::EncryptBase64(std::string_view text) { return ToBase64(text); }

OptionalText SecurityUtil::DecryptBase64(const OptionalText& text) {
  const OptionalText bytes = text ? FromBase64(*text) : std::nullopt;
  return bytes ? DecodeUtf8(*bytes) : OptionalText();
}

OptionalText SecurityUtil::DecryptString(const OptionalText& cipherText, const OptionalText& key) {
  // Both arguments are unwrapped inside the lambda, so a null key gives the cipher text back and a
  // null cipher text gives null.
  const OptionalText text = Attempt([&] { return DecryptBlocks(cipherText.value(), FromBase64(key.value()).value()); });
  return text ? text : cipherText;
}

}  // namespace parlour
