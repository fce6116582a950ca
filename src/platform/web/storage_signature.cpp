#include "platform/web/storage_signature.h"

#include <fmt/chrono.h>

#include "base/bytes.h"
#include "base/digest.h"

namespace parlour {

std::string StorageRequestSignature::Authorization(std::string_view accessKeyId,
                                                   std::string_view accessKeySecret) const {
  const std::string text =
      fmt::format("{}\n{}\n{}\n{}\n{}{}", method, contentMd5, contentType, date, headers, resource);
  return fmt::format("OSS {}:{}", accessKeyId, Sign(accessKeySecret, text));
}

std::string StorageRequestSignature::Sign(std::string_view key, std::string_view text) {
  return ToBase64(Hmac(DigestKind::Sha1, key, text));
}

std::string StorageRequestSignature::CurrentDate() {
  return fmt::format(std::locale::classic(), "{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(std::time(nullptr)));
}

}  // namespace parlour
