#include "platform/web/curl_exchange.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/error.h"
#include "base/maths.h"
#include "base/text.h"
#include "platform/web/address.h"

namespace parlour {
namespace {

constexpr size_t kMaxHeaderCount = 1000;
constexpr long kMaxRedirects = 32;
constexpr const char* kProtocols = "http,https";
constexpr const char* kTimedOut = "Request timeout";

struct End {
  std::string ip;
  int port = 0;

  bool operator==(const End&) const = default;
};

End EndOf(int (*name)(int, sockaddr*, socklen_t*), curl_socket_t socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
  char ip[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    return {inet_ntop(AF_INET, &v4.sin_addr, ip, sizeof ip) ? ip : "", ntohs(v4.sin_port)};
  }
  if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    return {inet_ntop(AF_INET6, &v6.sin6_addr, ip, sizeof ip) ? ip : "", ntohs(v6.sin6_port)};
  }
  return {};
}

// A server that writes its head and its body apart, with Nagle's rule on, holds the body back until the head is
// acknowledged. The system delays that acknowledgement by 40 ms on a connection that takes turns, as a kept one
// does, so that every answer on it would wait that long. Asking for a quick acknowledgement after each read sends it
// at once. It holds only until the connection next takes its turn, which is why it is asked for each time.
void AcknowledgeNow(curl_socket_t socket) {
  if (socket == CURL_SOCKET_BAD) return;
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

bool HasBytesWaiting(curl_socket_t socket) {
  char byte;
  return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

}  // namespace

curl_socket_t CurlSockets::Open(void* self, curlsocktype, curl_sockaddr* address) {
  const curl_socket_t opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  if (opened != CURL_SOCKET_BAD) static_cast<CurlSockets*>(self)->_sockets[opened] = {};
  return opened;
}

int CurlSockets::Close(void* self, curl_socket_t socket) {
  static_cast<CurlSockets*>(self)->_sockets.erase(socket);
  return close(socket);
}

curl_socket_t CurlSockets::Find(std::string_view localIp, int localPort, std::string_view peerIp, int peerPort) const {
  const End local{std::string(localIp), localPort};
  const End peer{std::string(peerIp), peerPort};
  for (const auto& [socket, state] : _sockets) {
    if (EndOf(getsockname, socket) == local && EndOf(getpeername, socket) == peer) return socket;
  }
  return CURL_SOCKET_BAD;
}

CurlSockets::Socket* CurlSockets::Of(curl_socket_t socket) {
  const auto found = _sockets.find(socket);
  return found == _sockets.end() ? nullptr : &found->second;
}

template <class T>
void CurlExchange::Set(CURLoption option, T value) {
  if (const CURLcode result = curl_easy_setopt(_curl.get(), option, value)) throw Error(curl_easy_strerror(result));
}

template <void (CurlExchange::*take)(std::string_view)>
size_t CurlExchange::Deliver(char* bytes, size_t, size_t size, void* self) {
  auto& exchange = *static_cast<CurlExchange*>(self);
  try {
    (exchange.*take)({bytes, size});
    return size;
  } catch (const std::exception& error) {
    exchange._transfer->Fail(error.what());
    return CURL_WRITEFUNC_ERROR;
  }
}

CurlExchange::CurlExchange(CURLM* multi, CurlSockets& sockets, std::shared_ptr<Transfer> transfer)
    : _multi(multi), _sockets(sockets), _transfer(std::move(transfer)), _request(_transfer->_request) {
  if (!_request.saveTo.empty()) _file.emplace(_request.saveTo);
  Set(CURLOPT_PRIVATE, this);
  Set(CURLOPT_URL, EncodeForRequestLine(_request.url).c_str());
  Set(CURLOPT_PATH_AS_IS, 1L);
  Set(CURLOPT_PROTOCOLS_STR, kProtocols);
  Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  Set(CURLOPT_NOSIGNAL, 1L);
  // Else an aborted transfer would wait for its name look-up, and hold up all the others.
  Set(CURLOPT_QUICK_EXIT, 1L);
  Set(CURLOPT_USERAGENT, "Parlour");
  LimitTime();
  Set(CURLOPT_CONNECTTIMEOUT_MS, long{Truncate(_request.connectTimeout * 1000)});
  SetMethodAndBody();
  SetHeaders(true);

  const curl_xferinfo_callback progress = [](void* self, curl_off_t expected, curl_off_t read, curl_off_t,
                                             curl_off_t sent) {
    static_cast<CurlExchange*>(self)->NoteProgress(expected, read, sent);
    return 0;
  };
  const curl_prereq_callback prerequest = [](void* self, char* peerIp, char* localIp, int peerPort, int localPort) {
    const bool may = static_cast<CurlExchange*>(self)->MaySendOn(localIp, localPort, peerIp, peerPort);
    return may ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
  };
  Set(CURLOPT_HEADERFUNCTION, &Deliver<&CurlExchange::TakeHeader>);
  Set(CURLOPT_WRITEFUNCTION, &Deliver<&CurlExchange::TakeBody>);
  Set(CURLOPT_XFERINFOFUNCTION, progress);
  Set(CURLOPT_PREREQFUNCTION, prerequest);
  for (const CURLoption context : {CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_XFERINFODATA, CURLOPT_PREREQDATA})
    Set(context, this);
  Set(CURLOPT_OPENSOCKETFUNCTION, &CurlSockets::Open);
  Set(CURLOPT_CLOSESOCKETFUNCTION, &CurlSockets::Close);
  for (const CURLoption context : {CURLOPT_OPENSOCKETDATA, CURLOPT_CLOSESOCKETDATA}) Set(context, &_sockets);
  Set(CURLOPT_NOPROGRESS, 0L);
  if (const CURLMcode result = curl_multi_add_handle(_multi, _curl.get())) throw Error(curl_multi_strerror(result));
}

CurlExchange::~CurlExchange() {
  curl_multi_remove_handle(_multi, _curl.get());
  _transfer->Fail("Request aborted");
}

void CurlExchange::LimitTime() {
  if (_request.timeout <= 0) return;
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - _started;
  Set(CURLOPT_TIMEOUT_MS, long{std::max(Truncate((_request.timeout - spent.count()) * 1000), 1)});
}

void CurlExchange::SetMethodAndBody() {
  const std::string& method = _request.method;
  CheckHttpToken(method);
  if (method == "GET" || method == "HEAD") return Set(CURLOPT_NOBODY, long{method == "HEAD"});
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
  Set(CURLOPT_POSTFIELDS, _request.body.data());
  if (method == "POST") return;
  Set(CURLOPT_CUSTOMREQUEST, method.c_str());
  // Keeps the body through a redirect, as the method is kept.
  Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
}

// To libcurl "Name:" leaves out a header that it would add by itself, and "Name;" is one with an empty value.
void CurlExchange::SetHeaders(bool withCredentials) {
  _headers.reset();
  const auto add = [this](const std::string& line) {
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
  };
  for (const auto& [name, value] : _request.headers.All()) {
    if (!withCredentials && (EqualIgnoringCase(name, "Authorization") || EqualIgnoringCase(name, "Cookie"))) continue;
    add(value.empty() ? name + ";" : name + ": " + value);
  }
  for (const std::string unwanted : {"Expect", "Content-Type"}) {
    if (!_request.headers.Find(unwanted)) add(unwanted + ":");
  }
  Set(CURLOPT_HTTPHEADER, _headers.get());
}

void CurlExchange::TakeHeader(std::string_view line) {
  if (Trim(line).empty()) {
    AcknowledgeNow(_socket);
    // The head counts as one piece, so that a server cannot hold the stall time-out off a line at a time.
    _lastProgress = std::chrono::steady_clock::now();
    _span = {_lastProgress, _bodyBytesRead};
    _transfer->_inBody = _response.status / 100 == 2;
    // Progress is known from the first byte on, not only from libcurl's next report of it.
    curl_off_t length = -1;
    curl_easy_getinfo(_curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length >= 0) _transfer->_expected = length;
  }
  if (line.starts_with("HTTP/")) {
    long status = 0;
    curl_easy_getinfo(_curl.get(), CURLINFO_RESPONSE_CODE, &status);
    _response = {.status = static_cast<int>(status), .statusLine = std::string(Trim(line))};
    // Waiting for the head of a further response, after an interim one or a redirection, is the stall time-out's.
    _span.reset();
    if (CurlSockets::Socket* socket = _sockets.Of(_socket)) socket->isMultiplexed = !line.starts_with("HTTP/1.");
  } else if (const size_t colon = line.find(':'); colon != line.npos) {
    if (_response.headers.All().size() == kMaxHeaderCount) throw Error("The response has too many headers");
    _response.headers.Append(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
}

void CurlExchange::TakeBody(std::string_view piece) {
  AcknowledgeNow(_socket);
  _lastProgress = std::chrono::steady_clock::now();
  _transfer->_received += piece.size();
  if (_file && !_response.IsHttpError()) return _file->Write(piece);
  if (_response.body.size() + piece.size() > HttpResponse::kMaxBodySize) throw Error("The response is too large");
  _response.body.append(piece);
}

// libcurl counts the body of a redirection too, which it reads past without handing it on, and counts each
// response's body from 0.
void CurlExchange::NoteProgress(uint64_t expected, uint64_t read, uint64_t sent) {
  _transfer->_expected = expected;
  const uint64_t more = read >= _readOfThisBody ? read - _readOfThisBody : read;
  _readOfThisBody = read;
  _bodyBytesRead += more;
  const bool hasSent = _transfer->_sent.exchange(sent) != sent;
  if (more > 0 || hasSent) _lastProgress = std::chrono::steady_clock::now();
}

// Bytes that wait on a kept connection before its next request are left over from some earlier answer, and would be
// read as the answer to this one. Such a connection is closed, by the abort, and the request goes out on a new one.
// Each request of a transfer is looked at, those that follow a redirection too.
bool CurlExchange::MaySendOn(std::string_view localIp, int localPort, std::string_view peerIp, int peerPort) {
  _socket = _sockets.Find(localIp, localPort, peerIp, peerPort);
  CurlSockets::Socket* socket = _sockets.Of(_socket);
  if (!socket || !std::exchange(socket->isUsed, true) || socket->isMultiplexed) return true;
  return !(_mustResend = HasBytesWaiting(_socket));
}

// The transfer starts again at the request that was held back, as libcurl would have sent it: the requests before it
// were answered, and are not asked again. Each resend goes out on a new connection and gets at least one answer
// further, so that the redirections left bound how often it can happen.
void CurlExchange::Resend() {
  _mustResend = false;
  const char* at = nullptr;
  const char* method = nullptr;
  long redirects = 0;
  curl_easy_getinfo(_curl.get(), CURLINFO_EFFECTIVE_URL, &at);
  curl_easy_getinfo(_curl.get(), CURLINFO_EFFECTIVE_METHOD, &method);
  curl_easy_getinfo(_curl.get(), CURLINFO_REDIRECT_COUNT, &redirects);
  const std::string url = at ? at : "";
  const bool isSwitchedToGet = method && _request.method != method;
  curl_multi_remove_handle(_multi, _curl.get());
  if (redirects > 0) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_MAXREDIRS, kMaxRedirects - redirects);
    // A redirection turns a POST into a GET, and keeps every other method.
    if (isSwitchedToGet) {
      Set(CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
      Set(CURLOPT_HTTPGET, 1L);
    }
    // libcurl holds them back from another origin than the first one, and this request would now count as the first.
    SetHeaders(OriginOf(url) == OriginOf(EncodeForRequestLine(_request.url)));
  }
  Set(CURLOPT_FRESH_CONNECT, 1L);
  LimitTime();
  if (const CURLMcode result = curl_multi_add_handle(_multi, _curl.get())) throw Error(curl_multi_strerror(result));
}

void CurlExchange::Advance(CURLM* multi) {
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    CurlExchange* exchange = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
    try {
      if (exchange->_mustResend) {
        exchange->Resend();
        continue;
      }
      exchange->Finish(message->data.result);
    } catch (const std::exception& error) {
      exchange->_transfer->Fail(error.what());
    }
  }
}

void CurlExchange::Finish(CURLcode result) {
  if (result != CURLE_OK) throw Error(result == CURLE_OPERATION_TIMEDOUT ? kTimedOut : curl_easy_strerror(result));
  // Only what holds all of the file is saved as it, unless a part was asked for.
  const bool isSaved = _response.IsWhole() || (_response.status == 206 && _request.headers.Find("Range"));
  if (_response.IsHttpError() || (_file && !isSaved)) {
    _response.error = _response.statusLine;
  } else if (_file && !_transfer->IsDone()) {
    _file->Commit();
  }
  _transfer->Finish(std::move(_response));
}

// Each span ends at the first look after its length, and the next one begins there.
bool CurlExchange::IsBodyTooSlow(std::chrono::steady_clock::time_point readAt) {
  if (!_span || _request.minBodyRate <= 0 || _request.bodyRateSpan <= 0) return false;
  const std::chrono::duration<double> spent = readAt - _span->start;
  if (spent.count() < _request.bodyRateSpan) return false;
  if (static_cast<double>(_bodyBytesRead - _span->read) < _request.minBodyRate * spent.count()) return true;
  _span = {readAt, _bodyBytesRead};
  return false;
}

bool CurlExchange::HasEnded(std::chrono::steady_clock::time_point readAt) {
  if (_request.connectTimeout > 0) {
    curl_off_t connectedAfter = 0;
    curl_easy_getinfo(_curl.get(), CURLINFO_PRETRANSFER_TIME_T, &connectedAfter);
    if (connectedAfter == 0) _lastProgress = std::chrono::steady_clock::now();
  }
  const std::chrono::duration<double> silence = readAt - _lastProgress;
  if ((_request.stallTimeout > 0 && silence.count() > _request.stallTimeout) || IsBodyTooSlow(readAt))
    _transfer->Fail(kTimedOut);
  return _transfer->IsDone();
}

}  // namespace parlour
