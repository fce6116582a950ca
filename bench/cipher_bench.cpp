/*
 * Compares the program's own digest and encryption functions with direct OpenSSL calls on the same
 * 16 MiB of input. Each benchmark runs in two variants chosen by its argument, and the figures
 * divide the time of one by that of the other.
 */
#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "base/cipher.h"
#include "base/digest.h"
#include "figures.h"
#include "support/scratch_folder.h"

namespace parlour {
namespace {

constexpr int kSize = 16 << 20;

void Md5OfFile(benchmark::State& state) {
  const ScratchFolder folder;
  const std::string path = folder.Write("file", std::string(kSize, 'x'));
  for (auto _ : state) {
    // The argument named "ours" is 1 for DigestFile and 0 for the plain OpenSSL loop below; the
    // figures refer to the variants as "ours:1" and "ours:0".
    if (state.range()) {
      DigestFile(DigestKind::Md5, path);
      continue;
    }
    unsigned char piece[64 * 1024];
    std::FILE* file = std::fopen(path.c_str(), "rb");
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestInit(context, EVP_md5());
    while (const size_t size = std::fread(piece, 1, sizeof piece, file)) EVP_DigestUpdate(context, piece, size);
    // The read buffer is free by now, so it also receives the 16 bytes of the digest.
    EVP_DigestFinal(context, piece, nullptr);
    EVP_MD_CTX_free(context);
    std::fclose(file);
  }
}
BENCHMARK(Md5OfFile)->ArgName("ours")->Arg(0)->Arg(1);

void Aes(benchmark::State& state) {
  const std::string plain(kSize, 'x');
  const auto* bytes = reinterpret_cast<const unsigned char*>(plain.data());
  for (auto _ : state) {
    if (state.range()) {
      // Key and initialization vector are the first 32 and 16 bytes of the text, the same bytes
      // that the direct variant passes by pointer.
      Encrypt(CipherKind::AesCbc, plain, plain.substr(0, 32), plain.substr(0, 16));
      continue;
    }
    // CBC padding adds 1 to 16 bytes. 16 MiB is a whole number of blocks, so here it adds a full
    // block of 16. The buffer is not zeroed first, which would add to the time.
    const auto output = std::make_unique_for_overwrite<unsigned char[]>(kSize + 16);
    int size = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit(context, EVP_aes_256_cbc(), bytes, bytes);
    EVP_EncryptUpdate(context, output.get(), &size, bytes, kSize);
    // The last block goes right behind what the update wrote; size gives that offset before the
    // call overwrites it.
    EVP_EncryptFinal(context, output.get() + size, &size);
    EVP_CIPHER_CTX_free(context);
  }
}
BENCHMARK(Aes)->ArgName("ours")->Arg(0)->Arg(1);

const Figure kMd5("MD5 of a file, to OpenSSL called directly", "Md5OfFile/ours:1", 1.25, "Md5OfFile/ours:0");
const Figure kAes("AES on 16 MiB, to OpenSSL called directly", "Aes/ours:1", 1.25, "Aes/ours:0");

}  // namespace
}  // namespace parlour
