#include "platform/web/http.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"
#include "platform/web/transfer.h"

namespace parlour {
namespace {

bool IsLetterOrDigitOr(std::string_view others, char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || others.find(c) != others.npos;
}

/// A range of all the bytes, "bytes 0-(n - 1)/n". Any other, of a part or "*/n" for a part that could not be had, makes
/// an answer less than all, whatever its status says.
bool SpansAll(std::string_view range) {
  constexpr std::string_view kUnit = "bytes ";
  if (!EqualIgnoringCase(range.substr(0, kUnit.size()), kUnit)) return false;
  range.remove_prefix(kUnit.size());
  const size_t dash = range.find('-');
  const size_t slash = range.find('/');
  if (dash > slash || slash == range.npos) return false;
  const auto first = ParseNumber<uint64_t>(range.substr(0, dash));
  const auto last = ParseNumber<uint64_t>(range.substr(dash + 1, slash - dash - 1));
  const auto length = ParseNumber<uint64_t>(range.substr(slash + 1));
  return first == 0 && last && length && *last + 1 == *length;
}

}  // namespace

bool HttpResponse::IsWhole() const {
  // 203 is a 200 that a proxy has changed on the way. A 206 whose range spans all of the file holds it whole too.
  if (!error.empty() || (status != 200 && status != 203 && status != 206)) return false;
  const std::optional<std::string> range = headers.Find("Content-Range");
  return range ? SpansAll(*range) : status != 206;
}

std::string HttpResponse::WhyNotWhole() const {
  if (IsWhole()) return "";
  if (!error.empty()) return error;
  std::string why = statusLine.empty() ? fmt::format("HTTP status {}", status) : statusLine;
  // A success line alone would read as if nothing were wrong.
  if (const auto range = headers.Find("Content-Range")) why += fmt::format(", for {}", *range);
  return why;
}

void CheckHttpToken(std::string_view text) {
  const auto isAllowed = [](char c) { return IsLetterOrDigitOr("!#$%&'*+-.^_`|~", c); };
  if (text.empty() || !std::ranges::all_of(text, isAllowed)) throw Error("not a valid method or header name");
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
  CheckHttpToken(name);
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != value.npos)
    throw Error("the header {} holds a line break", name);
  Slot(name) = value;
}

void HttpHeaders::Append(std::string_view name, std::string_view value) {
  std::string& slot = Slot(name);
  slot.append(slot.empty() ? "" : ",").append(value);
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
  for (const auto& [known, value] : _values) {
    if (EqualIgnoringCase(known, name)) return value;
  }
  return std::nullopt;
}

std::string& HttpHeaders::Slot(std::string_view name) {
  for (auto& [known, value] : _values) {
    if (EqualIgnoringCase(known, name)) return value;
  }
  return _values[std::string(name)];
}

// A phone's slowest data call carries 9.6 kbit/s, some 1200 bytes a second, and the networks that work at all carry
// more. Half of that is still a thousand times a drip of one byte per time-out of a second or two. A span of two
// time-outs holds any silence that the time-out allows and as much again, so that no one pause cuts a flowing body.
HttpRequest BoundedGet(std::string url, double seconds) {
  constexpr double kSlowestBody = 512;
  return {.url = std::move(url), .stallTimeout = seconds, .minBodyRate = kSlowestBody, .bodyRateSpan = 2 * seconds};
}

HttpResponse SendAndWait(HttpRequest request, const std::stop_token& stop) {
  const auto transfer = Transfer::Start(std::move(request));
  const std::stop_callback abort(stop, [&] { transfer->Abort(); });
  transfer->Wait();
  return std::move(transfer->Response());
}

std::string PercentEncode(std::string_view bytes) {
  std::string text;
  for (const char& c : bytes) text += IsLetterOrDigitOr("()*-._~", c) ? std::string(1, c) : "%" + ToHex({&c, 1});
  return text;
}

std::string PercentDecode(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto decoded = text[i] == '%' && i + 2 < text.size() ? FromHex(text.substr(i + 1, 2)) : std::nullopt;
    bytes += decoded ? decoded->front() : text[i];
    if (decoded) i += 2;
  }
  return bytes;
}

std::string EncodeForRequestLine(std::string_view url) {
  std::string text;
  for (const char& c : url) text += c > ' ' && c < 0x7F ? std::string(1, c) : "%" + ToUpper(ToHex({&c, 1}));
  return text;
}

}  // namespace parlour
