#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// The fields of a form POST: percent-encoded, or multipart once it holds a file.
class WebForm final : public Object {
  PARLOUR_CLASS(WebForm, Object, "Engine.WebForm");

  void AddField(std::string name, std::string value);
  /// Without a file name it goes by the field's.
  void AddFile(std::string name, ByteView bytes, std::optional<std::string> fileName, std::string contentType);

  std::string ContentType() const;
  std::string Body() const;

 private:
  struct Entry {
    std::string name;
    std::string content;
    /// What a file adds to its part's head.
    std::string fileHead;
  };

  std::vector<Entry> _entries;
  /// Empty until there is a file.
  std::string _boundary;
};

}  // namespace parlour
