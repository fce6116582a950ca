#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// AES for the scripts, and the look-ups of the client's address.
class SecurityUtils {
  PARLOUR_STATIC_CLASS(SecurityUtils, "SecurityUtils");

  /// In CBC mode with PKCS #7 padding.
  static Ref<ByteArray> EncryptData(ByteView source, ByteView key, ByteView iv);
  static Ref<ByteArray> DecryptData(ByteView source, ByteView key, ByteView iv);
  /// The key and the IV that lie interleaved in the blob. Their start is the byte at the setting
  /// "keyBlobOffsetPosition", exclusive-ored with the setting "keyBlobOffsetMask".
  static std::pair<Ref<ByteArray>, Ref<ByteArray>> DeConfusionKeyIV(ByteView blob);

  // These block. A failure is logged and gives the empty text.
  static std::string GetIpAndCarrier(const OptionalText& address);
  static std::string GetIpAndCarrierFromServer();
};

}  // namespace parlour
