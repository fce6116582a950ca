#include "platform/web/transfer_thread.h"

#include <list>

#include "base/files.h"
#include "base/text.h"
#include "platform/web/curl_exchange.h"

namespace parlour {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kIdleMilliseconds = 60'000;
/// How closely a stall time-out is kept.
constexpr int kBusyMilliseconds = 20;

bool IsFileUrl(std::string_view url) { return EqualIgnoringCase(url.substr(0, kFileScheme.size()), kFileScheme); }

/// Callers put "file://" before a path as it is, so that reading comes first.
HttpResponse ReadLocalFile(const HttpRequest& request) {
  const std::string path = request.url.substr(kFileScheme.size());
  HttpResponse response{.status = 200, .body = ReadFile(FileExists(path) ? path : PercentDecode(path))};
  if (!request.saveTo.empty()) WriteFileAtomically(request.saveTo, response.body);
  return response;
}

}  // namespace

TransferThread& TransferThread::Get() {
  static TransferThread thread;
  return thread;
}

void TransferThread::Add(std::shared_ptr<Transfer> transfer) {
  const std::lock_guard lock(_mutex);
  if (_closed) return transfer->Fail("Request aborted");
  if (!_multi) {
    _multi = curl_multi_init();
    if (!_multi) return transfer->Fail("Cannot start transfers");
    _thread = std::thread(&TransferThread::Run, this);
  }
  _added.push_back(std::move(transfer));
  curl_multi_wakeup(_multi);
}

void TransferThread::Wake() {
  const std::lock_guard lock(_mutex);
  if (_multi) curl_multi_wakeup(_multi);
}

void TransferThread::Close() {
  std::unique_lock lock(_mutex);
  if (std::exchange(_closed, true) || !_multi) return;
  curl_multi_wakeup(_multi);
  lock.unlock();
  _thread.join();
  lock.lock();
  curl_multi_cleanup(std::exchange(_multi, nullptr));
}

void TransferThread::Reopen() {
  const std::lock_guard lock(_mutex);
  _closed = false;
}

void TransferThread::Run() {
  std::list<CurlExchange> exchanges;
  for (bool closed = false; !closed;) {
    std::unique_lock lock(_mutex);
    closed = _closed;
    const auto added = std::exchange(_added, {});
    lock.unlock();

    for (const auto& transfer : added) {
      try {
        if (IsFileUrl(transfer->_request.url)) {
          HttpResponse response = ReadLocalFile(transfer->_request);
          transfer->_received = response.body.size();
          if (!transfer->_request.saveTo.empty()) response.body.clear();
          transfer->Finish(std::move(response));
        } else {
          exchanges.emplace_back(_multi, _sockets, transfer);
        }
      } catch (const std::exception& error) {
        transfer->Fail(error.what());
      }
    }
    if (closed) break;

    const auto readAt = std::chrono::steady_clock::now();
    CurlExchange::Advance(_multi);
    std::erase_if(exchanges, [&](CurlExchange& exchange) { return exchange.HasEnded(readAt); });
    curl_multi_poll(_multi, nullptr, 0, exchanges.empty() ? kIdleMilliseconds : kBusyMilliseconds, nullptr);
  }
}

}  // namespace parlour
