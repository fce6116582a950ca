#pragma once

#include <map>

#include "platform/meta/collections.h"
#include "platform/meta/describe.h"

namespace parlour {

/// What a page sends by going to "scheme://path?name=value&...".
class BrowserMessage final : public Object {
  PARLOUR_CLASS(BrowserMessage, Object, "Browser.Message");

  explicit BrowserMessage(std::string rawText);

  std::string rawText;
  // These are decoded.
  std::string scheme;
  std::string path;
  std::map<std::string, std::string> arguments;
};

/// The answer of a page script: the code "0" and its value as text, or "-1" and the error.
class BrowserResult final : public Object {
  PARLOUR_CLASS(BrowserResult, Object, "Browser.Result");

  BrowserResult(bool succeeded, std::string data) : code(succeeded ? "0" : "-1"), data(std::move(data)) {}

  std::string code;
  std::string data;
};

}  // namespace parlour
