#include "client/net/http_client.h"

#include <chrono>
#include <random>

#include "base/bytes.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "base/utf.h"
#include "client/host/core/content_layout.h"
#include "client/host/core/startup_state.h"
#include "platform/device/application.h"
#include "platform/device/device_info.h"
#include "platform/web/web_request.h"

namespace parlour {
namespace {

constexpr float kTimeoutSeconds = 35;

std::string AccountPath() { return fmt::format("{}/{}", Application::PersistentDataPath(), kAccountFileName); }
std::string LocalDataPath() { return fmt::format("{}/{}", Application::PersistentDataPath(), kLocalDataFileName); }

/// Holds the wait flag up for a blocking request, and lowers it even when the pump is stopped in the middle.
class WaitFlag {
 public:
  explicit WaitFlag(bool blocking) : _blocking(blocking) { StartupState::WaitResponse |= blocking; }
  ~WaitFlag() { StartupState::WaitResponse &= !_blocking; }
  WaitFlag(const WaitFlag&) = delete;

 private:
  bool _blocking;
};

Ref<WebRequest> WebRequestFor(const HttpClient::Request& request) {
  if (request.Method == "POST") return WebRequest::Post(request.uri, request.Body);
  if (request.Method == "GET") return WebRequest::Get(request.uri);
  if (request.Method == "PUT") return WebRequest::Put(request.uri, request.Body);
  return nullptr;
}

Ref<Resumable> Send(WebRequest& web, const std::string& session) {
  web.timeout = kTimeoutSeconds;
  if (!session.empty()) web.SetHeader("session", session);
  web.SetHeader("Content-Type", "application/json; charset=utf-8");
  return web.Send();
}

}  // namespace

void HttpClient::Describe(TypeBuilder<HttpClient, Object>& type) {
  type.Constructor<>()
      .StaticField("serverip", &serverip)
      .StaticField("Account", &Account)
      .StaticField("Session", &Session)
      .StaticField("Default", &Default)
      .Names("headers, text")
      .StaticField("gameinit", &gameinit)
      .Holds("GameInit")
      .Static("DoRequest", &DoRequest)
      .Names("method, reqCode, param, data, callback(success, text), waitResponse")
      .Static("AddCallback", &AddCallback)
      .Names("reqCode, handler(headers, text)")
      .Static("LoopSend", &LoopSend)
      .Static("GetAccount", &GetAccount)
      .Static("GetPlayerUid", &GetPlayerUid)
      .Static("DeleAccount", &DeleAccount)
      .Static("GetLocalData", &GetLocalData)
      .Static("SaveLocalData", &SaveLocalData)
      .Names("json");
}

void HttpClient::DoRequest(const OptionalText& method, const OptionalText& reqCode, const OptionalText& param,
                           const OptionalText& data, Answer callback, bool waitResponse) {
  std::string uri =
      fmt::format("{}?reqcode={}&account={}", serverip.value_or(""), reqCode.value_or(""), Account.value_or(""));
  if (param && !param->empty()) uri += "&" + *param;
  wait_queue.push_back({method.value_or(""), std::move(uri), reqCode.value_or(""), data.value_or(""),
                        Session.value_or(""), std::move(callback), waitResponse});
}

bool HttpClient::AddCallback(const OptionalText& reqCode, Handler handler) {
  if (!handler || !reqCode || reqCode->empty() || Callback[*reqCode]) return false;
  Callback[*reqCode] = std::move(handler);
  return true;
}

Routine HttpClient::LoopSend() {
  while (true) {
    while (wait_queue.empty()) co_await EndOfFrame();
    Request request = std::move(wait_queue.front());
    wait_queue.pop_front();
    co_await Exchange(std::move(request));
  }
}

Routine HttpClient::Exchange(Request request) {
  const WaitFlag flag(request.WaitResponse);
  const Ref<WebRequest> web = WebRequestFor(request);
  if (!web) co_return;

  // A request that cannot be sent is answered like one that got no answer.
  Ref<Resumable> sending;
  Guarded([&] { sending = Send(*web, request.session); });
  // Even an answer that is there at once waits for a frame, so that callbacks which ask again cannot hold the frame.
  co_await NextFrame();
  co_await sending;
  Guarded([&] { HandOn(request, web->Response()); });
  web->Release();
}

void HttpClient::HandOn(const Request& request, const HttpResponse& response) {
  const std::string body = DecodeText(response.body);
  if (request.cb) {
    if (response.status != 200) Log::Info("Http Status Code{}", response.status);
    return request.cb(response.status == 200, body);
  }
  const auto registered = Callback.find(request.reqCode);
  const Handler& handler = registered != Callback.end() && registered->second ? registered->second : Default;
  handler(response.headers.All(), body);
}

bool HttpClient::GetAccount() {
  std::string account = ReadOrCreateTextFile(AccountPath());
  if (account.empty()) {
    account = GetPlayerUid();
    if (account.empty()) return false;
    WriteFileAtomically(AccountPath(), account);
  }
  Account = std::move(account);
  return true;
}

std::string HttpClient::GetPlayerUid() {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  return MakeDeviceAccountId(DeviceInfo::HardwareAddresses(), now.time_since_epoch().count());
}

void HttpClient::DeleAccount() {
  RemoveFile(AccountPath());
  RemoveFile(LocalDataPath());
}

std::string HttpClient::GetLocalData() { return ReadOrCreateTextFile(LocalDataPath()); }

void HttpClient::SaveLocalData(const OptionalText& json) { WriteFileAtomically(LocalDataPath(), json.value_or("")); }

std::string MakeDeviceAccountId(std::span<const std::string> hardwareAddresses, int64_t unixMilliseconds) {
  if (!hardwareAddresses.empty()) return fmt::format("{}|{}", ToUpper(ToHex(hardwareAddresses[0])), unixMilliseconds);

  Log::Error("获取Mac码失败,采用生成随机数用户名");
  std::random_device random;
  std::string id;
  while (id.size() < 10) id += static_cast<char>(std::uniform_int_distribution<int>('1', '9')(random));
  return id + (id[8] >= '6' ? "A" : "B");
}

}  // namespace parlour
