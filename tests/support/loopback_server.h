#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace parlour {

/// An HTTP server on a loopback port that the system picks. Its handlers run on its own threads.
class LoopbackServer {
 public:
  /// `route` adds the handlers.
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& route,
                          std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
  ~LoopbackServer();

  int Port() const { return _port; }
  /// "http://127.0.0.1:port" and then `path`.
  std::string Url(std::string_view path = "") const;

 private:
  std::unique_ptr<httplib::Server> _server;
  int _port;
  std::thread _thread;
};

/// A loopback server that speaks no HTTP, for seeing the bytes on the wire and for answering badly. It takes one
/// connection at a time, reads one request with its body, sends what `answer` returns and closes the connection; or,
/// with `keepAlive`, answers every request that comes on it until the client closes it.
class RawServer {
 public:
  /// Answers that send nothing: the connection is reset, or is left open until the client closes it.
  static constexpr const char* kReset = "<reset>";
  static constexpr const char* kSilence = "<silence>";
  /// Within an answer: what follows goes out 50 milliseconds later.
  static constexpr std::string_view kPause = "<pause>";
  /// Within an answer: what follows goes out once the client has acknowledged what went before, as the second of two
  /// small writes does from a server that keeps Nagle's rule.
  static constexpr std::string_view kHeld = "<held>";

  explicit RawServer(std::function<std::string(const std::string& request)> answer, bool keepAlive = false);
  ~RawServer();

  /// A whole response.
  static std::string Response(int status, std::string_view body, std::string_view headerLines = "");
  std::string Url(std::string_view path = "") const;
  /// Those received so far.
  std::vector<std::string> Requests() const;
  /// The answers sent to their end and acknowledged by the client, and the connections taken.
  int AnswerCount() const { return _answerCount; }
  int ConnectionCount() const { return _connectionCount; }

 private:
  void Serve(int connection);
  bool Receive(int connection, std::string& bytes) const;

  void Send(int connection, std::string_view answer) const;
  void AwaitAcknowledgement(int connection) const;

  std::function<std::string(const std::string&)> _answer;
  const bool _keepAlive;
  int _listener;
  int _port = 0;
  mutable std::mutex _mutex;
  std::vector<std::string> _requests;
  std::atomic<bool> _stopping = false;
  std::atomic<int> _answerCount = 0;
  std::atomic<int> _connectionCount = 0;
  std::thread _thread;
};

}  // namespace parlour
