#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace parlour {

/// Names are compared without regard to case, and keep the spelling in which they were first set.
class HttpHeaders {
 public:
  /// Throws for a name that is not a token, and for a value with a line break or a NUL.
  void Set(std::string_view name, std::string_view value);
  /// As a response's are gathered: a name that is there already gets the value after a comma.
  void Append(std::string_view name, std::string_view value);
  std::optional<std::string> Find(std::string_view name) const;
  const OrderedMap<std::string, std::string>& All() const { return _values; }

 private:
  std::string& Slot(std::string_view name);

  OrderedMap<std::string, std::string> _values;
};

struct HttpRequest {
  std::string method = "GET";
  /// "http://", "https://" or "file://". Blanks, control and non-ASCII bytes are percent-encoded on the way; a fragment
  /// is not part of the request. Redirects are followed, to HTTP and HTTPS only, and certificates are verified.
  std::string url;
  HttpHeaders headers;
  std::string body;
  /// In real seconds, for the whole exchange; 0 is none.
  double timeout = 0;
  /// The same for the head of the response to come whole, and then for each further piece of the body.
  double stallTimeout = 0;
  /// When set, the same for connecting, and `stallTimeout` counts only from then on.
  double connectTimeout = 0;
  /// When both are set, the body is measured in spans of `bodyRateSpan` real seconds from the end of the head, and
  /// one that brings fewer than `minBodyRate` bytes a second ends the exchange as a time-out. This ends a body held
  /// open a byte at a time, which the stall time-out never notices.
  double minBodyRate = 0;
  double bodyRateSpan = 0;
  /// When set, the body of a whole response, or of the part that a "Range" header asks for, goes to this file, which
  /// appears whole or not at all.
  std::string saveTo;
};

struct HttpResponse {
  /// The longest body held in memory; a longer one fails with "The response is too large". Content meant to be
  /// fetched whole, such as a store's files, must keep within it.
  static constexpr size_t kMaxBodySize = size_t{1} << 30;

  /// 0 when no answer came.
  int status = 0;
  /// As the server sent it, such as "HTTP/1.1 200 OK".
  std::string statusLine;
  HttpHeaders headers;
  std::string body;
  /// Empty for success. It never holds the address, which may carry a secret.
  std::string error;
  /// The exchange itself failed, rather than the server answering with an error status.
  bool isNetworkError = false;
  /// That failure came in the body of a response that had begun well.
  bool isCutShort = false;

  bool IsHttpError() const { return !isNetworkError && status >= 400; }
  /// A success that holds all of what the address names, which alone may be saved as it: not a part (a range less
  /// than all, or a 206 without one), not a page about it (300, or a redirection that was not followed), and not an
  /// answer that holds none of it (202, 204).
  bool IsWhole() const;
  /// Empty when it is whole; else its error, or else its status line.
  std::string WhyNotWhole() const;
};

/// A GET for a caller that holds its thread on it: the head of the response must come whole within `seconds`, and each
/// later piece of the body too. A body takes as long as it needs while it flows, but one that comes slower than any
/// working network is cut.
HttpRequest BoundedGet(std::string url, double seconds);

/// Sends the request and waits for its end, on any thread. A stop aborts it.
HttpResponse SendAndWait(HttpRequest request, const std::stop_token& stop = {});

/// Keeps letters, digits and "()*-._~", and writes every other byte as "%" with two lower-case digits.
std::string PercentEncode(std::string_view bytes);
/// A "%" that no two digits follow stays.
std::string PercentDecode(std::string_view text);
/// Encodes only the bytes that cannot stand in a request line.
std::string EncodeForRequestLine(std::string_view url);

/// Throws unless the text can be a method or the name of a header.
void CheckHttpToken(std::string_view text);

}  // namespace parlour
