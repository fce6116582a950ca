#pragma once

#include <string>
#include <string_view>

namespace parlour {

/// What the signature of a request to the object storage covers. The last two are in canonical form already.
struct StorageRequestSignature {
  /// "OSS <access key id>:<signature>".
  std::string Authorization(std::string_view accessKeyId, std::string_view accessKeySecret) const;
  /// The Base64 of an HMAC-SHA1.
  static std::string Sign(std::string_view key, std::string_view text);
  /// The time now, in the form of RFC 1123.
  static std::string CurrentDate();

  std::string method;
  std::string contentMd5;
  std::string contentType;
  std::string date;
  std::string headers;
  std::string resource;
};

}  // namespace parlour
