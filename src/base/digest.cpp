/*
 * Computes digests, HMACs and CRC-32 with OpenSSL and zlib. Digest and DigestFile run the same
 * Hasher, one over a string and the other over the pieces of a file, which is never held in memory
 * whole. A Hasher serves once: its Add calls come first, then a single Finish.
 */
#include "base/digest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <memory>

#include "base/error.h"
#include "base/files.h"

namespace parlour {
namespace {

// OpenSSL looks the algorithm up by these names, so they are more than text for the error.
const char* NameOf(DigestKind kind) {
  switch (kind) {
    case DigestKind::Md5: return "MD5";
    case DigestKind::Sha1: return "SHA1";
    case DigestKind::Sha256: return "SHA256";
  }
  return "";
}

void Check(bool succeeded, DigestKind kind) {
  if (!succeeded) throw Error("cannot compute {}", NameOf(kind));
}

class Hasher {
 public:
  explicit Hasher(DigestKind kind) : _kind(kind) {
    Check(_context && EVP_DigestInit(_context.get(), EVP_get_digestbyname(NameOf(kind))), kind);
  }

  void Add(std::string_view bytes) { Check(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()), _kind); }

  std::string Finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    // This also clears the context, so nothing can be added afterwards. The size comes out as 16,
    // 20 or 32 bytes, depending on the kind.
    Check(EVP_DigestFinal(_context.get(), digest, &size), _kind);
    return {digest, digest + size};
  }

 private:
  DigestKind _kind;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Digest(DigestKind kind, std::string_view bytes) {
  Hasher hasher(kind);
  hasher.Add(bytes);
  return hasher.Finish();
}

std::string DigestFile(DigestKind kind, const std::string& path) {
  Hasher hasher(kind);
  ReadFileInPieces(path, [&](std::string_view piece) { hasher.Add(piece); });
  return hasher.Finish();
}

std::string Hmac(DigestKind kind, std::string_view key, std::string_view bytes) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  size_t size = 0;
  // A null key would mean "none set" rather than the empty key.
  Check(EVP_Q_mac(nullptr, "HMAC", nullptr, NameOf(kind), nullptr, key.empty() ? "" : key.data(), key.size(),
                  reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), mac, sizeof mac, &size),
        kind);
  return {mac, mac + size};
}

uint32_t Crc32(std::string_view bytes) {
  // crc32_z takes a size_t, so long input needs no splitting. Empty input gives 0, and "123456789"
  // gives CBF43926.
  return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace parlour
