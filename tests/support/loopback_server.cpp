/*
 * Gives tests two kinds of server on the loopback address, each run by a thread that its
 * destructor joins. One hands the work to httplib, the other writes the bytes of an answer to a
 * plain socket. RawServer accepts, reads and answers on that single thread, so a second client
 * waits until the first connection is done. It shares its request list with the test under a
 * mutex, and its counters and stop flag as atomics.
 */
#include "support/loopback_server.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>

#include "base/error.h"
#include "base/text.h"

namespace parlour {
namespace {

constexpr const char* kHost = "127.0.0.1";

std::string UrlOf(int port, std::string_view path) { return fmt::format("http://{}:{}{}", kHost, port, path); }

// True once the head and the announced body are in. With the blank line at offset 40 and a content
// length of 5, that takes 40 + 4 + 5 = 49 bytes. Without a length, the request ends at the blank
// line.
bool IsWhole(const std::string& request) {
  const size_t headEnd = request.find("\r\n\r\n");
  if (headEnd == request.npos) return false;
  const std::string head = ToLower(request.substr(0, headEnd));
  const size_t length = head.find("content-length:");
  return length == head.npos || request.size() >= headEnd + 4 + std::stoul(head.substr(head.find(':', length) + 1));
}

}  // namespace

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& route,
                               std::unique_ptr<httplib::Server> server)
    : _server(std::move(server)) {
  _server->set_tcp_nodelay(true).set_keep_alive_max_count(1'000'000).set_keep_alive_timeout(1);
  route(*_server);
  _port = _server->bind_to_any_port(kHost);
  if (_port < 0) throw Error("cannot bind a loopback port");
  // The port is bound before the thread starts, so Url is valid from then on. Waiting until the
  // server runs means that a destructor called at once stops a server that is already listening.
  _thread = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  _server->stop();
  _thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const { return UrlOf(_port, path); }

RawServer::RawServer(std::function<std::string(const std::string&)> answer, bool keepAlive)
    : _answer(std::move(answer)), _keepAlive(keepAlive), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port is left at 0, which lets the system pick one; getsockname then reads it back into the
  // same address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(_listener, generic, size) || listen(_listener, 64) || getsockname(_listener, generic, &size)) {
    throw Error("cannot bind a loopback port");
  }
  _port = ntohs(address.sin_port);
  _thread = std::thread([this] {
    // The loop's step closes the connection, whichever way Serve returns. A failed accept ends the
    // thread.
    for (int connection; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; close(connection)) {
      ++_connectionCount;
      Serve(connection);
    }
  });
}

RawServer::~RawServer() {
  // The flag comes first, to release a thread that is waiting on a client; the shutdown then wakes
  // one blocked in accept. The listener is closed after the join, when the thread can no longer
  // use its descriptor.
  _stopping = true;
  shutdown(_listener, SHUT_RDWR);
  _thread.join();
  close(_listener);
}

std::string RawServer::Response(int status, std::string_view body, std::string_view headerLines) {
  return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                     headerLines, body);
}

std::string RawServer::Url(std::string_view path) const { return UrlOf(_port, path); }

std::vector<std::string> RawServer::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

bool RawServer::Receive(int connection, std::string& bytes) const {
  // Waits in steps of 20 milliseconds, so that a silent client can't hold up the destructor.
  for (pollfd readable{connection, POLLIN}; poll(&readable, 1, 20) == 0;) {
    if (_stopping) return false;
  }
  char piece[4096];
  const ssize_t size = recv(connection, piece, sizeof piece, 0);
  if (size > 0) bytes.append(piece, size);
  return size > 0;
}

void RawServer::Serve(int connection) {
  for (std::string request;; request.clear()) {
    while (!IsWhole(request)) {
      if (!Receive(connection, request)) return;
    }
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    // Unlocked before the call, so that the answer function may itself call Requests, which takes
    // the same mutex.
    lock.unlock();

    const std::string answer = _answer(request);
    if (answer == kReset) {
      // Lingering for zero seconds makes the close that follows send a reset in place of a normal
      // end.
      const linger abortive{1, 0};
      setsockopt(connection, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
      return;
    }
    if (answer == kSilence) {
      while (Receive(connection, request)) continue;
      return;
    }
    Send(connection, answer);
    ++_answerCount;
    if (!_keepAlive) return;
  }
}

// Once the client has acknowledged the bytes, they wait in its socket, whatever the load on the machine. A client that
// has reset the connection acknowledges nothing more, though the bytes still count as unacknowledged.
void RawServer::AwaitAcknowledgement(int connection) const {
  const auto isOpen = [connection] {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(connection, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
           (info.tcpi_state == TCP_ESTABLISHED || info.tcpi_state == TCP_CLOSE_WAIT);
  };
  for (int unacknowledged = 1;
       !_stopping && isOpen() && ioctl(connection, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0;)
    std::this_thread::sleep_for(std::chrono::microseconds(50));
}

void RawServer::Send(int connection, std::string_view answer) const {
  for (;;) {
    const size_t pause = answer.find(kPause);
    const size_t held = answer.find(kHeld);
    // A missing mark gives npos, the largest value, so the minimum is the nearer mark or npos if
    // none is left. For "ab<pause>cd", this sends "ab", sleeps, drops 2 + 7 characters and then
    // sends "cd".
    const size_t end = std::min(pause, held);
    // Without MSG_NOSIGNAL, a client that has gone away could end the whole test process by
    // SIGPIPE.
    if (send(connection, answer.data(), std::min(end, answer.size()), MSG_NOSIGNAL) < 0) return;
    // Must come before the comparison with pause, which is npos too when no mark is left.
    if (end == answer.npos) return AwaitAcknowledgement(connection);
    if (end == pause) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      answer.remove_prefix(end + kPause.size());
    } else {
      AwaitAcknowledgement(connection);
      answer.remove_prefix(end + kHeld.size());
    }
  }
}

}  // namespace parlour
