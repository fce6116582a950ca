#pragma once

#include <curl/curl.h>

#include <chrono>
#include <optional>

#include "base/files.h"
#include "platform/web/transfer.h"

namespace parlour {

/// The libcurl side of one Transfer, which it aborts if it goes first. Private to this folder; transfer thread only.
class CurlExchange {
 public:
  /// Throws for a request that cannot be sent.
  CurlExchange(CURLM* multi, std::shared_ptr<Transfer> transfer);
  ~CurlExchange();

  /// Moves every exchange on, and finishes the transfers of those that end.
  static void Advance(CURLM* multi);
  /// Also notices a stall.
  bool HasEnded();

 private:
  template <class T>
  void Set(CURLoption option, T value);
  void SetMethodAndBody();
  void SetHeaders();
  template <void (CurlExchange::*take)(std::string_view)>
  static size_t Deliver(char* bytes, size_t, size_t size, void* self);
  void TakeHeader(std::string_view line);
  void TakeBody(std::string_view piece);
  void NoteProgress(uint64_t expected, uint64_t sent);
  void Finish(CURLcode result);

  CURLM* _multi;
  std::shared_ptr<Transfer> _transfer;
  const HttpRequest& _request;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _curl{curl_easy_init(), curl_easy_cleanup};
  std::optional<AtomicFile> _file;
  HttpResponse _response;
  std::string _statusLine;
  std::chrono::steady_clock::time_point _lastProgress = std::chrono::steady_clock::now();
};

}  // namespace parlour
