/*
 * Gives scripts AES in CBC mode, the recovery of a key and an IV from a blob, and two blocking
 * HTTP look-ups. The look-ups each supply a path and share LookUp, which takes the host from a
 * build setting and turns an exception into a log entry and an empty text. The AES methods and
 * DeConfusionKeyIV have no such handler, so their errors reach the caller.
 */
#include "client/util/security_utils.h"

#include "base/cipher.h"
#include "base/log.h"
#include "base/text.h"
#include "base/utf.h"
#include "client/host/core/const.h"
#include "client/net/web_clientto.h"
#include "client/util/security_util.h"
#include "platform/device/build_settings.h"
#include "platform/web/http.h"

namespace parlour {
namespace {

constexpr int kGeolocationTimeout = 2000;
constexpr int kAddressPageTimeout = 10000;

int NumberSetting(std::string_view name) {
  const auto number = ParseNumber<int>(BuildSettings::Require(name));
  if (!number) throw Error("the build setting {} is not a number", name);
  return *number;
}

// Reads at start, start + 2, start + 4 and so on. Each index passes through CheckIndex before the
// blob is read.
Ref<ByteArray> EveryOtherByte(std::string_view blob, int start, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += blob[CheckIndex(start + 2 * i, blob.size())];
  return New<ByteArray>(std::move(bytes));
}

/// A host that names a port keeps it. `secret` stays out of the log even when the server repeats it.
std::string LookUp(std::string_view hostSetting, std::string_view port, std::string_view path, int timeout,
                   std::string_view secret = {}) {
  try {
    const std::string host = BuildSettings::Require(hostSetting);
    // A bracketed IPv6 host has colons of its own, so a closing bracket at the end means that no
    // port is named and the default is still added.
    const bool hasPort = host.find(':') != host.npos && !host.ends_with(']');
    return DecodeUtf8(WebClientto(timeout).DownloadData(fmt::format("http://{}{}{}", host, hasPort ? "" : port, path)));
  } catch (const std::exception& error) {
    // The message may repeat the URL, and GetIpAndCarrier puts its token there.
    Log::Write(LogType::Log, secret.empty() ? error.what() : ReplaceAll(error.what(), secret, "***"));
    return {};
  }
}

}  // namespace

void SecurityUtils::Describe(TypeBuilder<SecurityUtils>& type) {
  type.Static("EncryptData", &EncryptData)
      .Names("source, key, iv")
      .Static("DecryptData", &DecryptData)
      .Names("source, key, iv")
      .Static("DeConfusionKeyIV", &DeConfusionKeyIV)
      .Names("blob")
      .Static("GetIpAndCarrier", &GetIpAndCarrier)
      .Names("address")
      .Static("GetIpAndCarrierFromServer", &GetIpAndCarrierFromServer)
      .Static("Md5", &SecurityUtil::GetMd5HashFromStr)
      .Names("text");
  // The address chooser is switched off, and scripts still call it.
  const auto findNothing = [](const OptionalText& /*carrier*/) { return std::string(); };
  const auto doNothing = [] {};
  type.Static("FindIp", findNothing)
      .Names("carrier")
      .Static("FindDomain", findNothing)
      .Names("carrier")
      .Static("DownloadSam", doNothing)
      .Static("DownloadTom", doNothing);
}

Ref<ByteArray> SecurityUtils::EncryptData(ByteView source, ByteView key, ByteView iv) {
  return New<ByteArray>(Encrypt(CipherKind::AesCbc, source, key, iv));
}

Ref<ByteArray> SecurityUtils::DecryptData(ByteView source, ByteView key, ByteView iv) {
  return New<ByteArray>(Decrypt(CipherKind::AesCbc, source, key, iv));
}

// The key has 32 bytes and the IV 16, in alternate places. With a start of 10, the key lies at 10,
// 12 and on to 72, the IV at 11, 13 and on to 41. The blob must therefore hold at least start + 63
// bytes.
std::pair<Ref<ByteArray>, Ref<ByteArray>> SecurityUtils::DeConfusionKeyIV(ByteView blob) {
  const char scrambled = blob[CheckIndex(NumberSetting("keyBlobOffsetPosition"), blob.size())];
  // The mask keeps the start within 0 to 255 where char is signed. A byte of 0xF0 is then -16, and
  // -16 ^ 0x0F is -1, which & 0xFF turns into 255.
  const int start = (scrambled ^ NumberSetting("keyBlobOffsetMask")) & 0xFF;
  return {EveryOtherByte(blob, start, 32), EveryOtherByte(blob, start + 1, 16)};
}

std::string SecurityUtils::GetIpAndCarrier(const OptionalText& address) {
  const std::string token = Const::Ip138Token.value_or("");
  // Without a token no request is sent.
  if (token.empty()) return {};
  // Any real address goes out unchanged, and nothing else can add a key to the query.
  const std::string ip = ReplaceAll(PercentEncode(address.value_or("")), "%3a", ":");
  // The token goes in twice, as part of the path and as the secret to be masked in the log. The
  // empty port leaves a host that names none on HTTP's default.
  return LookUp("geolocationHost", "", fmt::format("/query/?ip={}&datatype=txt&token={}", ip, token),
                kGeolocationTimeout, token);
}

std::string SecurityUtils::GetIpAndCarrierFromServer() {
  return LookUp("addressPageHost", ":8080", "/tt.jsp", kAddressPageTimeout);
}

}  // namespace parlour
