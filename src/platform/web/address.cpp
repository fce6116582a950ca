/*
 * Takes addresses apart with libcurl's URL parser. Address and OriginOf each fill a handle of
 * their own and read the pieces out with PartOf, and the handle is freed when they return. Address
 * copies every part once, in its constructor, and later calls use those copies.
 */
#include "platform/web/address.h"

#include <curl/curl.h>

#include "base/text.h"
#include "platform/web/http.h"

namespace parlour {
namespace {

void Apply(CURLU* url, std::string_view text) {
  // On a handle that already holds an address, setting the URL resolves a relative one against it,
  // which the constructor relies on for its reference. The flag lets in schemes that libcurl
  // cannot transfer.
  const CURLUcode result =
      curl_url_set(url, CURLUPART_URL, EncodeForRequestLine(Trim(text)).c_str(), CURLU_NON_SUPPORT_SCHEME);
  if (result != CURLUE_OK) throw Error("not an address: {}", curl_url_strerror(result));
}

std::string PartOf(CURLU* url, CURLUPart which, unsigned flags = 0) {
  char* part = nullptr;
  curl_url_get(url, which, &part, flags);
  // libcurl allocates the part, so it must be freed with curl_free, after the return value has
  // been copied from it. A part that is absent stays null and becomes an empty string.
  const std::unique_ptr<char, decltype(&curl_free)> owner(part, curl_free);
  return part ? part : "";
}

}  // namespace

void Address::Describe(TypeBuilder<Address, Object>& type) {
  type.Constructor<std::string>()
      .Names("text")
      .Field("scheme", &Address::_scheme, kScript | kReadOnly)
      .Field("host", &Address::_host, kScript | kReadOnly)
      .Field("port", &Address::_port, kScript | kReadOnly)
      .Field("path", &Address::_path, kScript | kReadOnly)
      .Field("query", &Address::_query, kScript | kReadOnly)
      .Field("fragment", &Address::_fragment, kScript | kReadOnly)
      .Method("Resolve", [](const Address& self, std::string reference) { return New<Address>(self._text, reference); })
      .Names("reference")
      .Static("Escape", &PercentEncode)
      .Names("text")
      .Static("Unescape", &PercentDecode)
      .Names("text")
      .Operator(Operator::Equal, [](const Address& a, const Address& b) { return a._text == b._text; });
}

Address::Address(const std::string& text, const OptionalText& reference) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  Apply(url.get(), text);
  if (reference && !reference->empty()) Apply(url.get(), *reference);
  _text = PartOf(url.get(), CURLUPART_URL);
  _scheme = PartOf(url.get(), CURLUPART_SCHEME);
  _host = ToLower(PartOf(url.get(), CURLUPART_HOST));
  // The flag fills in the scheme's own port, such as 443 for https. For a scheme without a known
  // one the text is empty, which parses to no number and gives -1.
  _port = ParseNumber<int>(PartOf(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)).value_or(-1);
  _path = PartOf(url.get(), CURLUPART_PATH);
  _query = PartOf(url.get(), CURLUPART_QUERY);
  _fragment = PartOf(url.get(), CURLUPART_FRAGMENT);
}

std::string OriginOf(std::string_view url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  // Without the flag that Apply passes, a scheme unknown to libcurl also gives an empty origin. An
  // https address with no port ends in ":443", just as if it were written out.
  if (curl_url_set(parts.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return "";
  return fmt::format("{}://{}:{}", PartOf(parts.get(), CURLUPART_SCHEME), ToLower(PartOf(parts.get(), CURLUPART_HOST)),
                     PartOf(parts.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

}  // namespace parlour
