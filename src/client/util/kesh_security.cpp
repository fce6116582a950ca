/*
 * Implements a table-driven byte substitution, Triple DES in ECB mode and single DES in CBC mode,
 * and registers them for scripts. Encryption encodes the text, enciphers it and wraps it in
 * Base64; decryption undoes these steps in reverse. Keys that are not passed in are read from
 * BuildSettings on each call. The only state is the two byte maps, which must be set before
 * EncodeData or DecodeData has data to work on.
 */
#include "client/util/kesh_security.h"

#include "base/bytes.h"
#include "base/cipher.h"
#include "base/digest.h"
#include "base/utf.h"
#include "platform/device/build_settings.h"

namespace parlour {
namespace {

// Replaces each byte with the table entry at its value, so a 65 becomes table[65]. Null data
// returns before the map is tested. A round trip needs the receive map to be the inverse of the
// send map, which is not checked here.
void MapBytes(ByteArray* data, const Ref<ByteArray>& map) {
  if (!data) return;
  if (!map || map->bytes.size() < 256) throw Error("the byte map has not been set to 256 bytes");
  const char* table = map->bytes.data();
  // Without the cast, a byte of 0xC8 would index at -56 where char is signed.
  for (char& byte : data->bytes) byte = table[static_cast<unsigned char>(byte)];
}

std::string Encoded(std::string_view text, const OptionalText& encoding) {
  return encoding ? Transcode(text, "UTF-8", *encoding) : std::string(text);
}

std::string TripleDesKey(const OptionalText& passPhrase, const OptionalText& encoding) {
  // The pass phrase is transcoded before it is hashed, so both sides must use the same encoding
  // even for the key. An empty pass phrase counts as given and does not fall back to the setting.
  return Digest(DigestKind::Md5, Encoded(passPhrase ? *passPhrase : BuildSettings::Require("_sStrKey"), encoding));
}

/// Eight characters, or sixteen hexadecimal digits.
std::string DesSetting(std::string_view name) {
  const std::string text = BuildSettings::Require(name);
  // "3132333435363738" becomes the eight bytes "12345678". Sixteen characters that are not all
  // hexadecimal are passed on as they stand.
  return text.size() == 16 ? FromHex(text).value_or(text) : text;
}

std::string CipherBytes(std::string_view text) {
  OptionalText bytes = FromBase64(text);
  if (!bytes) throw Error("the cipher text is not Base64");
  return std::move(*bytes);
}

}  // namespace

void KeshSecurity::Describe(TypeBuilder<KeshSecurity>& type) {
  type.StaticField("g_SendByteMap", &g_SendByteMap)
      .StaticField("g_RecvByteMap", &g_RecvByteMap)
      .Static("EncodeData", &EncodeData)
      .Names("data")
      .Static("DecodeData", &DecodeData)
      .Names("data")
      .Static("Encrypt3DES", &Encrypt3DES)
      .Names("text, passPhrase, encoding")
      .Static("Decrypt3DES", &Decrypt3DES)
      .Names("text, passPhrase, encoding")
      .Static("Md5Encrypt", &Md5Encrypt)
      .Names("text")
      .Static("Md5Decrypt", &Md5Decrypt)
      .Names("text");
}

void KeshSecurity::EncodeData(ByteArray* data) { MapBytes(data, g_SendByteMap); }

void KeshSecurity::DecodeData(ByteArray* data) { MapBytes(data, g_RecvByteMap); }

std::string KeshSecurity::Encrypt3DES(std::string_view text, const OptionalText& passPhrase,
                                      const OptionalText& encoding) {
  return ToBase64(Encrypt(CipherKind::TripleDesEcb, Encoded(text, encoding), TripleDesKey(passPhrase, encoding)));
}

std::string KeshSecurity::Decrypt3DES(std::string_view text, const OptionalText& passPhrase,
                                      const OptionalText& encoding) {
  const std::string bytes = Decrypt(CipherKind::TripleDesEcb, CipherBytes(text), TripleDesKey(passPhrase, encoding));
  return encoding ? Transcode(bytes, *encoding, "UTF-8") : DecodeUtf8(bytes);
}

std::string KeshSecurity::Md5Encrypt(std::string_view text) {
  return ToBase64(Encrypt(CipherKind::DesCbc, text, DesSetting("desKey"), DesSetting("desIv")));
}

std::string KeshSecurity::Md5Decrypt(std::string_view text) {
  return DecodeUtf8(Decrypt(CipherKind::DesCbc, CipherBytes(text), DesSetting("desKey"), DesSetting("desIv")));
}

}  // namespace parlour
