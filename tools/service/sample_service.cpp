#include "service/sample_service.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <random>

#include "base/bytes.h"
#include "base/digest.h"
#include "base/error.h"
#include "service/object_routes.h"

namespace parlour {
namespace {

using Json = nlohmann::json;

constexpr const char* kNewestVersion = "1.0.0";

void Answer(httplib::Response& response, const Json& body) {
  response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json; charset=utf-8");
}

std::string AddressOf(const httplib::Request& request) {
  return fmt::format("http://{}:{}", request.local_addr, request.local_port);
}

/// Its secret is made up for each run.
const BucketAccount& VoiceAccount() {
  static const BucketAccount account = [] {
    std::random_device random;
    std::string secret;
    for (int i = 0; i < 4; ++i) AppendNumber(secret, random());
    return BucketAccount{"voices", "sample", ToHex(secret), "local"};
  }();
  return account;
}

void ServeConfiguration(const httplib::Request& request, httplib::Response& response) {
  const std::string base = AddressOf(request);
  Answer(response, {{"oss", base + "/store"}, {"hosts", {{"outnet", base + "/api"}}}, {"ver", kNewestVersion}});
}

void ServeApi(const httplib::Request& request, httplib::Response& response) {
  const std::string code = request.get_param_value("reqcode");
  const uint32_t id = 100'000 + Crc32(request.get_param_value("account")) % 900'000;
  if (code == "login") {
    Answer(response, {{"id", id},
                      {"name", fmt::format("雀友{}", id % 10'000)},
                      {"coins", 8'888},
                      {"session", fmt::format("sample-{}", id)}});
  } else if (code == "notice") {
    // Slow enough for the wait overlay to be seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    Answer(response, {{"title", "公告"}, {"text", "欢迎来到雀馆。\n本馆仅供娱乐，\n请文明游戏，合理安排时间。"}});
  } else if (code == "storage") {
    Answer(response, {{"useos", "oss"},
                      {"endpoint", AddressOf(request)},
                      {"bucket", VoiceAccount().bucket},
                      {"secretid", VoiceAccount().keyId},
                      {"secretkey", VoiceAccount().secret}});
  } else {
    response.status = 404;
    Answer(response, {{"error", "unknown request code"}});
  }
}

}  // namespace

void AddSampleRoutes(httplib::Server& server, const std::string& storeFolder) {
  if (!server.set_mount_point("/store", storeFolder)) throw Error("there is no store folder {}", storeFolder);
  server.Get("/conf.txt", ServeConfiguration).Get("/api", ServeApi).Post("/api", ServeApi).Put("/api", ServeApi);
  AddObjectRoutes(server, VoiceAccount());
}

}  // namespace parlour
