/*
 * Imitates an object store in memory: PUT keeps a body under its path, and GET returns it. A
 * request is accepted with either of two kinds of signature, one in the Authorization header and
 * one in the query of the address. Each is recomputed from the request and the account's secret
 * and then compared. Signature, time and body digest are checked before the stored objects are
 * touched, and a refusal is answered with a small XML error.
 */
#include "service/object_routes.h"

#include <fmt/core.h>
#include <httplib.h>

#include <ctime>

#include "base/bytes.h"
#include "base/digest.h"
#include "base/text.h"

namespace parlour {
namespace {

/// How far the clocks may differ.
constexpr double kSkewSeconds = 900;

// The mutex guards the map, since the server may run handlers on several threads. The keys are
// whole request paths, bucket name included.
struct Bucket {
  std::mutex mutex;
  std::map<std::string, std::string> objects;
};

bool IsCurrent(const std::string& moment, const char* format, double lifetime) {
  std::tm parts{};
  if (!strptime(moment.c_str(), format, &parts)) return false;
  // timegm reads the parts as UTC, whatever the machine's time zone. The age in seconds is
  // negative for a moment that lies ahead.
  const double age = std::difftime(std::time(nullptr), timegm(&parts));
  // With a lifetime of 900, a moment 900 seconds old still passes and one 901 seconds old does
  // not; 899 seconds ahead passes, 900 does not.
  return age > -kSkewSeconds && age <= lifetime;
}

bool HasSignedHeader(const httplib::Request& request, const BucketAccount& account) {
  const auto header = [&](const char* name) { return request.get_header_value(name); };
  // The order and the line breaks are part of what the client signed. A missing header leaves its
  // line empty but does not remove it.
  const std::string toSign = fmt::format("{}\n{}\n{}\n{}\n{}", request.method, header("Content-MD5"),
                                         header("Content-Type"), header("Date"), request.path);
  return IsCurrent(header("Date"), "%a, %d %b %Y %T GMT", kSkewSeconds) &&
         header("Authorization") ==
             fmt::format("OSS {}:{}", account.keyId, ToBase64(Hmac(DigestKind::Sha1, account.secret, toSign)));
}

struct Refusal {
  int status;
  std::string_view code;
};

/// Expects the parameters in canonical order and form, with the signature last.
std::optional<Refusal> RefusalOfAddress(const httplib::Request& request, const BucketAccount& account) {
  const auto parameter = [&](const std::string& name) { return request.get_param_value(("X-Amz-" + name).c_str()); };
  const std::string credential = parameter("Credential");
  // The search uses the raw target, because the signature covers the text as it was sent, before
  // any decoding. Everything in front of this parameter was signed, which is why it has to be
  // last.
  const size_t signature = request.target.find("&X-Amz-Signature=");
  if (signature == std::string::npos || !credential.starts_with(account.keyId + "/"))
    return Refusal{403, "SignatureDoesNotMatch"};

  // The scope must name the day of the signature's moment and the bucket's region, whatever key it derives.
  const std::string moment = parameter("Date");
  // The credential reads keyId/day/region/s3/aws4_request, and the scope is what follows the key's
  // id.
  const std::string scope = credential.substr(account.keyId.size() + 1);
  const std::vector<std::string_view> expected = {std::string_view(moment).substr(0, 8), account.region, "s3",
                                                  "aws4_request"};
  if (moment.size() < 8 || Split(scope, '/') != expected) return Refusal{400, "AuthorizationQueryParametersError"};

  // The lines are method, path, query, the host header, an empty line that ends the headers, the
  // names of the signed headers, and a marker that the body is not signed. Replacing "?" by a line
  // break separates path and query.
  const std::string canonical =
      fmt::format("{}\n{}\nhost:{}\n\nhost\nUNSIGNED-PAYLOAD", request.method,
                  ReplaceAll(request.target.substr(0, signature), "?", "\n"), request.get_header_value("Host"));
  const std::string toSign =
      fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", moment, scope, ToHex(Digest(DigestKind::Sha256, canonical)));
  std::string key = "AWS4" + account.secret;
  // The key is derived in a chain: each part of the scope is hashed with the previous result as
  // the key, so the order of the parts matters.
  for (const std::string_view part : Split(scope, '/')) key = Hmac(DigestKind::Sha256, key, part);
  if (!IsCurrent(moment, "%Y%m%dT%H%M%SZ", ParseNumber<int>(parameter("Expires")).value_or(-1)) ||
      parameter("Signature") != ToHex(Hmac(DigestKind::Sha256, key, toSign)))
    return Refusal{403, "SignatureDoesNotMatch"};
  return std::nullopt;
}

/// A body is taken only as the sender digested it.
std::optional<Refusal> RefusalOfBody(const httplib::Request& request) {
  // The digest is optional; without the header the body is taken as it is.
  if (!request.has_header("Content-MD5")) return std::nullopt;
  const std::optional<std::string> digest = FromBase64(request.get_header_value("Content-MD5"));
  // The header carries the 16 raw bytes of an MD5 in Base64, not its hexadecimal text. Anything
  // else is malformed, as opposed to a digest that does not match.
  if (!digest || digest->size() != 16) return Refusal{400, "InvalidDigest"};
  if (*digest != Digest(DigestKind::Md5, request.body)) return Refusal{400, "BadDigest"};
  return std::nullopt;
}

std::optional<Refusal> RefusalOf(const httplib::Request& request, const BucketAccount& account) {
  // The query parameter decides which signature is checked; the header is not consulted when it is
  // present.
  if (request.has_param("X-Amz-Signature")) {
    if (std::optional<Refusal> refusal = RefusalOfAddress(request, account)) return refusal;
  } else if (!HasSignedHeader(request, account)) {
    return Refusal{403, "SignatureDoesNotMatch"};
  }
  return RefusalOfBody(request);
}

void Refuse(httplib::Response& response, int status, std::string_view code) {
  response.status = status;
  response.set_content(fmt::format("<Error><Code>{}</Code></Error>", code), "application/xml");
}

}  // namespace

void AddObjectRoutes(httplib::Server& server, const BucketAccount& account) {
  // The handler is copied into two routes, and the shared pointer makes both copies work on the
  // same bucket.
  const auto serve = [account, bucket = std::make_shared<Bucket>()](const httplib::Request& request,
                                                                    httplib::Response& response) {
    if (const std::optional<Refusal> refusal = RefusalOf(request, account))
      return Refuse(response, refusal->status, refusal->code);
    const std::lock_guard lock(bucket->mutex);
    if (request.method == "PUT") bucket->objects[request.path] = request.body;
    // A PUT finds what it has just stored, so its answer carries the ETag of the new content.
    const auto object = bucket->objects.find(request.path);
    if (object == bucket->objects.end()) return Refuse(response, 404, "NoSuchKey");
    response.set_header("ETag", fmt::format("\"{}\"", ToHex(Digest(DigestKind::Md5, object->second))));
    // The server also sends HEAD requests to the Get handler; they and PUT get the ETag without a
    // body.
    if (request.method == "GET") response.set_content(object->second, "application/octet-stream");
  };
  // The pattern asks for at least one character after the bucket's name, so the bucket itself has
  // no route here.
  const std::string pattern = fmt::format("/{}/.+", account.bucket);
  server.Get(pattern, serve).Put(pattern, serve);
}

}  // namespace parlour
