#include "platform/web/web_form.h"

#include <random>

#include "base/text.h"
#include "platform/web/http.h"

namespace parlour {
namespace {

std::string Quoted(std::string_view text) {
  return '"' + ReplaceAll(ReplaceAll(ReplaceAll(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A") + '"';
}

}  // namespace

void WebForm::Describe(TypeBuilder<WebForm, Object>& type) {
  type.Constructor<>()
      .Method("AddField", &WebForm::AddField)
      .Names("name, value")
      .Method("AddFile", &WebForm::AddFile, Defaults("application/octet-stream"))
      .Names("name, bytes, fileName, contentType")
      .Property("contentType", &WebForm::ContentType)
      .Property("data", [](const WebForm& form) { return New<ByteArray>(form.Body()); });
}

void WebForm::AddField(std::string name, std::string value) { _entries.push_back({std::move(name), std::move(value)}); }

void WebForm::AddFile(std::string name, ByteView bytes, std::optional<std::string> fileName, std::string contentType) {
  HttpHeaders().Set("Content-Type", contentType);
  std::string head = fmt::format("; filename={}\r\nContent-Type: {}", Quoted(fileName.value_or(name)), contentType);
  _entries.push_back({std::move(name), std::string(bytes), std::move(head)});
  for (std::random_device random; _boundary.size() < 32;) _boundary += fmt::format("{:08x}", random());
}

std::string WebForm::ContentType() const {
  return _boundary.empty() ? "application/x-www-form-urlencoded" : "multipart/form-data; boundary=" + _boundary;
}

std::string WebForm::Body() const {
  std::string body;
  for (const auto& [name, content, fileHead] : _entries) {
    if (_boundary.empty()) {
      body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(content));
    } else {
      body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}{}\r\n\r\n{}\r\n", _boundary, Quoted(name),
                          fileHead, content);
    }
  }
  return _boundary.empty() ? body : body + fmt::format("--{}--\r\n", _boundary);
}

}  // namespace parlour
