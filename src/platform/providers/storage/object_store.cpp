/*
 * Moves files to and from object storage over HTTP. Upload and Download build a request, have the
 * store's own Sign address and authorise it, and give it to Send, which blocks the calling thread
 * until the transfer ends. OssStore signs in the headers and S3Store in the URL, and both take the
 * address from PlaceOf. Local and network failures become StorageClientError, bad or incomplete
 * answers StorageServerError.
 */
#include "platform/providers/storage/object_store.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "base/bytes.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/scene/worker_thread.h"
#include "platform/web/storage_signature.h"
#include "platform/web/transfer.h"

namespace parlour {
namespace {

constexpr double kConnectSeconds = 60;
constexpr double kStallSeconds = 40;
constexpr std::chrono::milliseconds kPollTime{2};
constexpr const char* kContentType = "application/octet-stream";

// True for an empty text, so a caller that needs at least one character checks that itself.
bool IsMadeOf(std::string_view text, std::string_view punctuation) {
  return std::ranges::all_of(text, [&](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           punctuation.find(c) != punctuation.npos;
  });
}

/// The one word of an error document that is safe to log: the rest may repeat the request's signature.
std::string_view ErrorCodeIn(std::string_view body) {
  constexpr std::string_view kTag = "<Code>";
  const size_t tag = body.find(kTag);
  if (tag == body.npos) return "";
  // Takes 64 characters at most, so a missing closing tag cannot bring in the rest of the
  // document. <Code>NoSuchKey</Code> gives NoSuchKey; a piece with a space in it gives the empty
  // text.
  const std::string_view rest = body.substr(tag + kTag.size(), 64);
  const std::string_view code = rest.substr(0, rest.find('<'));
  return IsMadeOf(code, "") ? code : "";
}

// Turns an Error met while a request is prepared into the client's kind. Send is called outside
// it, so its errors keep their own kind.
template <class Work>
auto AsClientError(Work work) {
  try {
    return work();
  } catch (const Error& error) {
    throw StorageClientError(error.what());
  }
}

}  // namespace

ObjectStore::ObjectStore(Account account) : _account(std::move(account)) {
  if (_account.endpoint.empty()) throw StorageClientError("the storage has no endpoint");
  if (_account.keyId.empty() || _account.secret.empty()) throw StorageClientError("the storage has no credentials");
}

std::string ObjectStore::Upload(const std::string& bucket, const std::string& key, const std::string& path,
                                const std::stop_token& stop, const Progress& progress) const {
  HttpRequest request{.method = "PUT"};
  AsClientError([&] {
    request.body = ReadFile(path);
    request.headers.Set("Content-Type", kContentType);
    // Set before Sign, because OssStore reads this header and the content type into its signature.
    request.headers.Set("Content-MD5", ToBase64(Digest(DigestKind::Md5, request.body)));
    Sign(request, bucket, key);
  });
  return Send(std::move(request), stop, progress).headers.Find("ETag").value_or("");
}

std::string ObjectStore::Download(const std::string& bucket, const std::string& key, const std::string& path,
                                  const std::stop_token& stop, const Progress& progress) const {
  HttpRequest request{.saveTo = path};
  AsClientError([&] {
    Sign(request, bucket, key);
    CreateParentFolder(path);
  });
  const HttpResponse response = Send(std::move(request), stop, progress);
  return fmt::format("status {}, etag {}", response.status, response.headers.Find("ETag").value_or(""));
}

ObjectStore::Place ObjectStore::PlaceOf(const std::string& bucket, const std::string& key) const {
  if (bucket.empty() || bucket[0] == '.' || !IsMadeOf(bucket, "-._"))
    throw StorageClientError("the bucket's name is not valid");
  if (!IsSafeRelativePath(key)) throw StorageClientError("the object's key is not valid");
  // Slashes are put back after encoding, so a b/c becomes /a%20b/c. A literal %2F in a key stays
  // distinct, since its percent sign has become %25.
  const std::string path = "/" + ReplaceAll(Encode(key), "%2F", "/");

  std::string_view endpoint = _account.endpoint;
  while (endpoint.ends_with('/')) endpoint.remove_suffix(1);
  if (endpoint.starts_with("http://") || endpoint.starts_with("https://")) {
    return {std::string(endpoint), std::string(endpoint.substr(endpoint.find('/') + 2)), "/" + bucket + path};
  }
  const std::string host = fmt::format("{}.{}", bucket, endpoint);
  return {"https://" + host, host, path};
}

std::string ObjectStore::Encode(std::string_view text) {
  std::string encoded;
  // Goes byte by byte, so a two-byte UTF-8 letter gives two escapes. The hex digits are upper case
  // because S3 signatures are computed over that form.
  for (const char& c : text) encoded += IsMadeOf({&c, 1}, "-._~") ? std::string(1, c) : "%" + ToUpper(ToHex({&c, 1}));
  return encoded;
}

HttpResponse ObjectStore::Send(HttpRequest request, const std::stop_token& stop, const Progress& progress) const {
  const bool uploads = request.saveTo.empty();
  request.connectTimeout = kConnectSeconds;
  request.stallTimeout = kStallSeconds;
  const auto transfer = Transfer::Start(std::move(request));
  // An abort does not leave the loop, which still waits for IsDone. Shares of 0, 0.25, 0.25, 0.5
  // and 1 report 0.25 and 0.5; the 1 is told further down, once the answer has proved good.
  for (float told = 0; !transfer->IsDone();) {
    if (!WorkerThread::Sleep(kPollTime, stop)) transfer->Abort();
    const float share = uploads ? transfer->UploadProgress() : transfer->DownloadProgress();
    if (progress && share < 1 && std::exchange(told, share) != share) progress(share);
  }

  HttpResponse& response = transfer->Response();
  if (response.isNetworkError) throw StorageClientError(response.error);
  // A download that is not whole is not saved, and has its error.
  if (response.status / 100 != 2 || !response.error.empty())
    throw StorageServerError("status {} {}", response.status, ErrorCodeIn(response.body));
  if (progress) progress(1);
  return std::move(response);
}

void OssStore::Sign(HttpRequest& request, const std::string& bucket, const std::string& key) const {
  const Place place = PlaceOf(bucket, key);
  // The resource has the key as it is, while the URL has it encoded. The Date header must repeat
  // the date signed here, or the signature would not match.
  const StorageRequestSignature signature{.method = request.method,
                                          .contentMd5 = request.headers.Find("Content-MD5").value_or(""),
                                          .contentType = request.headers.Find("Content-Type").value_or(""),
                                          .date = StorageRequestSignature::CurrentDate(),
                                          .resource = fmt::format("/{}/{}", bucket, key)};
  request.url = place.origin + place.path;
  request.headers.Set("Date", signature.date);
  request.headers.Set("Authorization", signature.Authorization(_account.keyId, _account.secret));
}

std::string S3Store::SignedUrl(std::string_view method, const std::string& bucket, const std::string& key,
                               time_t now) const {
  constexpr std::string_view kAlgorithm = "AWS4-HMAC-SHA256";
  const Place place = PlaceOf(bucket, key);
  const std::string moment = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(now));
  const std::string scope = fmt::format("{}/{}/s3/aws4_request", moment.substr(0, 8), _region);
  // The parameters stand in the sorted order that the signature demands. The same string is signed
  // and put into the URL, so the two cannot differ.
  const std::string query =
      fmt::format("X-Amz-Algorithm={}&X-Amz-Credential={}&X-Amz-Date={}&X-Amz-Expires={}&X-Amz-SignedHeaders=host",
                  kAlgorithm, Encode(_account.keyId + "/" + scope), moment, _lifetimeSeconds);
  const std::string canonical =
      fmt::format("{}\n{}\n{}\nhost:{}\n\nhost\nUNSIGNED-PAYLOAD", method, place.path, query, place.host);
  const std::string toSign =
      fmt::format("{}\n{}\n{}\n{}", kAlgorithm, moment, scope, ToHex(Digest(DigestKind::Sha256, canonical)));

  std::string signingKey = "AWS4" + _account.secret;
  // Each part of the scope, from the day to aws4_request, is hashed with the result before it as
  // the key, so their order matters.
  for (const std::string_view part : Split(scope, '/')) signingKey = Hmac(DigestKind::Sha256, signingKey, part);
  return fmt::format("{}{}?{}&X-Amz-Signature={}", place.origin, place.path, query,
                     ToHex(Hmac(DigestKind::Sha256, signingKey, toSign)));
}

void S3Store::Sign(HttpRequest& request, const std::string& bucket, const std::string& key) const {
  // Signed with the present time, so the URL's lifetime starts just before the request is sent.
  request.url = SignedUrl(request.method, bucket, key, std::time(nullptr));
}

}  // namespace parlour
