#pragma once

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <optional>

#include "base/files.h"
#include "platform/web/transfer.h"

namespace parlour {

/// The sockets of the connections that libcurl keeps, so that one can be looked at before it is used again. It makes
/// and closes them for libcurl, and outlives the multi handle. Transfer thread only, and whoever cleans the handle up.
class CurlSockets {
 public:
  struct Socket {
    /// It has carried a request.
    bool isUsed = false;
    /// Its streams are framed, so that bytes which wait on it belong to some answer.
    bool isMultiplexed = false;
  };

  /// As libcurl calls them.
  static curl_socket_t Open(void* self, curlsocktype, curl_sockaddr* address);
  static int Close(void* self, curl_socket_t socket);

  /// The one between these two ends, if libcurl made it.
  curl_socket_t Find(std::string_view localIp, int localPort, std::string_view peerIp, int peerPort) const;
  Socket* Of(curl_socket_t socket);

 private:
  std::map<curl_socket_t, Socket> _sockets;
};

/// The libcurl side of one Transfer, which it aborts if it goes first. Private to this folder; transfer thread only.
class CurlExchange {
 public:
  /// Throws for a request that cannot be sent.
  CurlExchange(CURLM* multi, CurlSockets& sockets, std::shared_ptr<Transfer> transfer);
  ~CurlExchange();

  /// Moves every exchange on, and finishes the transfers of those that end.
  static void Advance(CURLM* multi);
  /// Also notices a stall, and a body too slow, as of `readAt`: a time before the last Advance. What had come by then
  /// has been read, so that a wait of this thread is never taken for the server's.
  bool HasEnded(std::chrono::steady_clock::time_point readAt);

 private:
  template <class T>
  void Set(CURLoption option, T value);
  /// To what is left of the request's time-out.
  void LimitTime();
  void SetMethodAndBody();
  void SetHeaders(bool withCredentials);
  template <void (CurlExchange::*take)(std::string_view)>
  static size_t Deliver(char* bytes, size_t, size_t size, void* self);
  void TakeHeader(std::string_view line);
  void TakeBody(std::string_view piece);
  void NoteProgress(uint64_t expected, uint64_t read, uint64_t sent);
  bool IsBodyTooSlow(std::chrono::steady_clock::time_point readAt);
  bool MaySendOn(std::string_view localIp, int localPort, std::string_view peerIp, int peerPort);
  void Resend();
  void Finish(CURLcode result);

  CURLM* _multi;
  CurlSockets& _sockets;
  std::shared_ptr<Transfer> _transfer;
  const HttpRequest& _request;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _curl{curl_easy_init(), curl_easy_cleanup};
  std::optional<AtomicFile> _file;
  HttpResponse _response;
  /// The socket that the request went out on.
  curl_socket_t _socket = CURL_SOCKET_BAD;
  /// The kept connection that it was to go out on had bytes waiting: it goes out again, on a new one.
  bool _mustResend = false;
  const std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point _lastProgress = _started;
  /// Of the bodies of all the responses, those of redirections included, and of the one that libcurl reads now.
  uint64_t _bodyBytesRead = 0;
  uint64_t _readOfThisBody = 0;
  /// The span of the body that is being measured against the slowest rate, with the body bytes read before it.
  struct Span {
    std::chrono::steady_clock::time_point start;
    uint64_t read = 0;
  };
  std::optional<Span> _span;
};

}  // namespace parlour
