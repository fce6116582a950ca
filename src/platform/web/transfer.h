#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "base/signal.h"
#include "platform/web/http.h"

namespace parlour {

/// One exchange, carried out on the transfer thread whatever the frames do. Any thread may start one and look at it.
class Transfer {
 public:
  /// Every failure, a bad address included, comes as the response.
  static std::shared_ptr<Transfer> Start(HttpRequest request);

  bool IsDone() const { return _state == State::Done; }
  void Wait() const;
  /// Ends it at once, unless it has ended, with the error "Request aborted".
  void Abort();
  /// Only once it is done.
  HttpResponse& Response() { return _response; }

  uint64_t BytesReceived() const { return _received; }
  /// From 0 to 1. A download of unknown length stays at 0 until it is done.
  float DownloadProgress() const;
  float UploadProgress() const;

 private:
  friend class CurlExchange;
  friend class TransferThread;

  enum class State { Running, Finishing, Done };

  explicit Transfer(HttpRequest request) : _request(std::move(request)) {}
  /// Only the first call counts.
  void Finish(HttpResponse response);
  void Fail(std::string error) { Finish({.error = std::move(error), .isNetworkError = true, .isCutShort = _inBody}); }

  const HttpRequest _request;
  HttpResponse _response;
  std::atomic<State> _state = State::Running;
  std::atomic<bool> _inBody = false;
  std::atomic<uint64_t> _received = 0;
  std::atomic<uint64_t> _expected = 0;
  std::atomic<uint64_t> _sent = 0;
};

/// When the world quits, aborts every transfer and refuses new ones, so that no worker thread waits for a server.
/// Made before anything that stops such workers at quit.
class WebSystem {
 public:
  WebSystem();
  ~WebSystem();

 private:
  Connection _quitting;
};

}  // namespace parlour
