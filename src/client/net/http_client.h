#pragma once

#include <deque>
#include <map>

#include "base/ordered_map.h"
#include "platform/script/script_client.h"

namespace parlour {

struct HttpResponse;

/// The scripts' channel to the game API: requests go out one at a time, in the order queued. It also keeps the device
/// account and one text for the scripts. Its state lasts for the process; main thread only.
class HttpClient final : public Object {
  PARLOUR_CLASS(HttpClient, Object, "HttpClient");

  using Headers = OrderedMap<std::string, std::string>;
  /// (response headers, body), whatever the status.
  using Handler = parlour::Callback<void(const Headers&, const std::string&)>;
  /// (the status was 200, body).
  using Answer = parlour::Callback<void(bool, const std::string&)>;

  struct Request {
    std::string Method;
    std::string uri;
    std::string reqCode;
    std::string Body;
    std::string session;
    Answer cb;
    bool WaitResponse;
  };

  static void DoRequest(const OptionalText& method, const OptionalText& reqCode, const OptionalText& param,
                        const OptionalText& data, Answer callback, bool waitResponse);
  /// The first handler of a code stays for as long as its script state lives.
  static bool AddCallback(const OptionalText& reqCode, Handler handler);
  /// The pump. It never ends by itself.
  static Routine LoopSend();

  /// Sets Account from its file, which gets a new id when it is empty.
  static bool GetAccount();
  static std::string GetPlayerUid();
  static void DeleAccount();
  static std::string GetLocalData();
  static void SaveLocalData(const OptionalText& json);

  static inline OptionalText serverip;
  static inline OptionalText Account = "";
  static inline OptionalText Session = "";
  /// Takes the answers that no callback and no handler takes.
  static inline Handler Default;
  static inline Ref<ScriptClient> gameinit;

 private:
  static Routine Exchange(Request request);
  static void HandOn(const Request& request, const HttpResponse& response);

  static inline std::map<std::string, Handler> Callback;
  static inline std::deque<Request> wait_queue;
};

/// The id of a device with these hardware addresses at this time; a random one when it has none.
std::string MakeDeviceAccountId(std::span<const std::string> hardwareAddresses, int64_t unixMilliseconds);

}  // namespace parlour
