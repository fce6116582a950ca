/*
 * Encrypts and decrypts whole strings through OpenSSL, and raises big numbers to a power under a
 * modulus. Encrypt and Decrypt share RunCipher, which picks the algorithm by kind and key size,
 * checks the IV and then feeds the input in pieces. Check turns a failure of the library into an
 * Error, and the handles sit in unique_ptr so that they are freed when it throws.
 */
#include "base/cipher.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "base/error.h"

namespace parlour {
namespace {

using Number = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

void Check(bool succeeded, const char* failure) {
  if (succeeded) return;
  // What is left in the thread's queue would be blamed on its next call of the library.
  ERR_clear_error();
  throw Error(failure);
}

// A DES key of 8 bytes gets the three-key cipher, for which RunCipher repeats it to 24 bytes. A
// size that does not fit the kind falls through to the throw.
const EVP_CIPHER* CipherFor(CipherKind kind, size_t keySize) {
  if (kind == CipherKind::DesCbc && keySize == 8) return EVP_des_ede3_cbc();
  if (kind == CipherKind::TripleDesEcb && keySize == 16) return EVP_des_ede_ecb();
  if (kind == CipherKind::AesCbc && keySize == 16) return EVP_aes_128_cbc();
  if (kind == CipherKind::AesCbc && keySize == 24) return EVP_aes_192_cbc();
  if (kind == CipherKind::AesCbc && keySize == 32) return EVP_aes_256_cbc();
  throw Error("the cipher takes no key of {} bytes", keySize);
}

std::string RunCipher(CipherKind kind, std::string_view bytes, std::string_view key, std::string_view iv,
                      bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(kind, key.size());
  // ECB has an IV length of 0, so it takes the empty default alone.
  if (std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher)) throw Error("the cipher takes no IV of {} bytes", iv.size());
  // Single DES is not in the default provider; triple DES with one key three times is the same cipher.
  const std::string fullKey = kind == CipherKind::DesCbc ? fmt::format("{0}{0}{0}", key) : std::string(key);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  Check(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, Unsigned(fullKey), Unsigned(iv), encrypt),
        "cannot start the cipher");

  constexpr size_t kPieceSize = size_t{16} * 1024;
  // An update can also put out bytes held back from the one before, so its output may be larger
  // than its input by up to a block.
  unsigned char piece[kPieceSize + EVP_MAX_BLOCK_LENGTH];
  int size = 0;
  std::string result;
  result.reserve(bytes.size() + EVP_MAX_BLOCK_LENGTH);
  for (size_t position = 0; position < bytes.size(); position += kPieceSize) {
    const std::string_view input = bytes.substr(position, kPieceSize);
    Check(EVP_CipherUpdate(context.get(), piece, &size, Unsigned(input), static_cast<int>(input.size())),
          "the cipher failed");
    result.append(reinterpret_cast<char*>(piece), size);
  }
  // When encrypting, this writes the padded last block, which is a whole extra one if the input
  // fills its blocks: 16 bytes under AES become 32. When decrypting, it checks and strips the
  // padding, and the last block comes out only here.
  Check(EVP_CipherFinal_ex(context.get(), piece, &size), "cannot decrypt: the length, the padding or the key is wrong");
  result.append(reinterpret_cast<char*>(piece), size);
  return result;
}

// Empty input gives 0, which ModularPower uses to allocate the number for its result.
Number NumberOf(std::string_view bytes) {
  Number number(BN_bin2bn(Unsigned(bytes), static_cast<int>(bytes.size()), nullptr), BN_free);
  Check(number != nullptr, "the number is too large");
  return number;
}

}  // namespace

std::string Encrypt(CipherKind kind, std::string_view bytes, std::string_view key, std::string_view iv) {
  return RunCipher(kind, bytes, key, iv, true);
}

std::string Decrypt(CipherKind kind, std::string_view bytes, std::string_view key, std::string_view iv) {
  return RunCipher(kind, bytes, key, iv, false);
}

std::string ModularPower(std::string_view base, std::string_view exponent, std::string_view modulus) {
  const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
  const Number power = NumberOf("");
  const Number divisor = NumberOf(modulus);
  // A modulus of 0 is caught before the library divides by it. With the single bytes 3, 5 and 7
  // the power is 243 mod 7, the byte 05.
  Check(context && !BN_is_zero(divisor.get()) &&
            BN_mod_exp(power.get(), NumberOf(base).get(), NumberOf(exponent).get(), divisor.get(), context.get()),
        "cannot compute the modular power");
  // The number 0 takes 0 bytes, so a result of 0 is the empty string.
  std::string bytes(BN_num_bytes(power.get()), '\0');
  BN_bn2bin(power.get(), reinterpret_cast<unsigned char*>(bytes.data()));
  return bytes;
}

}  // namespace parlour
