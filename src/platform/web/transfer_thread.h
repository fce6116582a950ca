#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "platform/web/curl_exchange.h"

namespace parlour {

/// The one thread that drives every transfer, over connections that it keeps for reuse. It starts with the first.
/// Private to this folder.
class TransferThread {
 public:
  static TransferThread& Get();
  ~TransferThread() { Close(); }

  void Add(std::shared_ptr<Transfer> transfer);
  /// Has it look for transfers that were aborted.
  void Wake();
  /// Aborts everything and ends the thread. Until Reopen, transfers fail at once.
  void Close();
  void Reopen();

 private:
  void Run();

  std::mutex _mutex;
  std::vector<std::shared_ptr<Transfer>> _added;
  bool _closed = false;
  void* _multi = nullptr;
  CurlSockets _sockets;
  std::thread _thread;
};

}  // namespace parlour
