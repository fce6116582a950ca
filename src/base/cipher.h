#pragma once

#include <string>
#include <string_view>

// Everything is raw bytes, and padding is PKCS #7. A key or an IV of the wrong size throws.

namespace parlour {

enum class CipherKind {
  /// A key of 16, 24 or 32 bytes and an IV of 16.
  AesCbc,
  /// A key and an IV of 8 bytes.
  DesCbc,
  /// The two-key form: a key of 16 bytes, and no IV.
  TripleDesEcb,
};

std::string Encrypt(CipherKind kind, std::string_view bytes, std::string_view key, std::string_view iv = {});
/// Also throws for a bad length and for bad padding.
std::string Decrypt(CipherKind kind, std::string_view bytes, std::string_view key, std::string_view iv = {});

/// Of unsigned big-endian numbers; the result has no leading zero bytes. Throws for a modulus of 0.
std::string ModularPower(std::string_view base, std::string_view exponent, std::string_view modulus);

}  // namespace parlour
