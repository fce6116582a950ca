#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// An absolute URI, taken apart. It never changes, and its parts stay percent-encoded.
class Address final : public Object {
  PARLOUR_CLASS(Address, Object, "Standard.Address");

  /// Throws for a text that is none. A `reference` is resolved against it, as a link in a page would be.
  explicit Address(const std::string& text, const OptionalText& reference = std::nullopt);

  std::string ToString() const override { return _text; }

 private:
  std::string _text;
  std::string _scheme;
  std::string _host;
  /// The scheme's own when none is given; -1 when it has none.
  int _port;
  std::string _path;
  /// Without their "?" and "#".
  std::string _query;
  std::string _fragment;
};

/// The scheme, host and port of an absolute address, the port also when it is the scheme's own, so that two addresses
/// of one origin give the same text; empty for a text that is no address.
std::string OriginOf(std::string_view url);

}  // namespace parlour
