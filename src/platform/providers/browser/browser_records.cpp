/*
 * Takes apart the address by which a page sends a message, and describes the message and the
 * script result to the type system.
 */
#include "platform/providers/browser/browser_records.h"

#include "base/text.h"
#include "platform/web/http.h"

namespace parlour {
namespace {

std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator) {
  const size_t place = text.find(separator);
  // Without the separator the whole text comes first and the second part is empty.
  return {text.substr(0, place), place == text.npos ? "" : text.substr(place + 1)};
}

}  // namespace

void BrowserMessage::Describe(TypeBuilder<BrowserMessage, Object>& type) {
  type.Constructor<std::string>()
      .Names("rawText")
      .Field("rawText", &Self::rawText, kScript)
      .Field("scheme", &Self::scheme, kScript)
      .Field("path", &Self::path, kScript)
      .Field("arguments", &Self::arguments, kScript);
}

BrowserMessage::BrowserMessage(std::string text) : rawText(std::move(text)) {
  const auto [head, rest] = SplitOnce(rawText, ':');
  const auto [place, query] = SplitOnce(rest.substr(rest.starts_with("//") ? 2 : 0), '?');
  scheme = head;
  path = PercentDecode(place);
  for (const std::string_view pair : Split(query, '&')) {
    const auto [name, value] = SplitOnce(pair, '=');
    if (!name.empty()) arguments[PercentDecode(name)] = PercentDecode(value);
  }
}

void BrowserResult::Describe(TypeBuilder<BrowserResult, Object>& type) {
  type.Field("code", &Self::code, kScript).Field("data", &Self::data, kScript);
}

}  // namespace parlour
