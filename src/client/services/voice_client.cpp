/*
 * Carries out the transfers for both storage providers and turns storage failures into a log line
 * and false. StorageConfig checks what the scripts pass in before it can replace any shared
 * settings. Those settings are copied under a mutex and used after its release, so a long transfer
 * blocks nobody. COS transfers build a store for each call in Attempt, while OSS transfers use a
 * client made beforehand and run through OssSettings.
 */
#include "client/services/voice_client.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/text.h"
#include "platform/device/build_settings.h"
#include "platform/meta/json_reader.h"

namespace parlour {
namespace {

// Ten minutes.
constexpr int kSignatureSeconds = 600;

void LogProgress(double share) {
  // At most two decimals, and no zero that says nothing.
  const std::string percent = fmt::format("{:g}", std::round(share * 10'000) / 100);
  // `starts_with` serves as an offset of 0 or 1: a share of 0.1234 is logged as "12.34%", 0.005 as
  // ".5%" instead of "0.5%", and 0 as a bare "%".
  Log::Info("progress = {}%", percent.substr(percent.starts_with('0')));
}

}  // namespace

StorageConfig::StorageConfig(std::string_view json) {
  const Json object = ParseJson(json);
  // For an object, `all_of` visits the values, not the keys. An empty object passes, and fails at
  // the first lookup instead.
  if (!object.is_object() || !std::ranges::all_of(object, &Json::is_string)) {
    throw Error("the storage settings are not a JSON object of texts");
  }
  for (const auto& [key, value] : object.items()) _values[key] = value.get<std::string>();
}

const std::string& StorageConfig::operator[](const std::string& key) const {
  const auto found = _values.find(key);
  if (found == _values.end()) throw Error("the storage settings have no \"{}\"", key);
  return found->second;
}

void VoiceClient::Describe(TypeBuilder<VoiceClient, Object>& type) {
  using Text = const std::string&;
  // Scripts wait for the transfer and get no result. The empty stop token means that it cannot be
  // cancelled.
  type.Method("PutObject", [](VoiceClient& client, Text key, Text file) { client.PutObject(key, file, {}); })
      .Names("key, file")
      .Method("Pull", [](VoiceClient& client, Text key, Text path) { client.Pull(key, path, {}); })
      .Names("key, path");
}

VoiceClientCOS::VoiceClientCOS(const StorageConfig& config) {
  // Settings for another provider leave the shared ones as they are.
  if (config["useos"] != "cos") return;
  // All three lookups come before the lock, so a missing key throws without touching the settings
  // in use.
  const Settings settings{config["secretid"], config["secretkey"], config["bucket"]};
  const std::lock_guard lock(_mutex);
  _settings = settings;
}

bool VoiceClientCOS::PutObject(const std::string& key, const std::string& srcPath, const std::stop_token& stop) {
  return Attempt([&](const ObjectStore& client, const std::string& bucket) {
    Log::Info("etag:{}", client.Upload(bucket, key, srcPath, stop, LogProgress));
  });
}

bool VoiceClientCOS::Pull(const std::string& key, const std::string& localFileName, const std::stop_token& stop) {
  Log::Info("Pull key:{},localFileName:{}", key, localFileName);
  return Attempt([&](const ObjectStore& client, const std::string& bucket) {
    Log::Write(LogType::Log, client.Download(bucket, key, localFileName, stop, LogProgress));
  });
}

// Runs `transfer` with a store and bucket made from the current settings. Only the two storage
// errors become false here; other exceptions reach the caller, and VoiceUtil catches those derived
// from std::exception.
bool VoiceClientCOS::Attempt(const std::function<void(const ObjectStore&, const std::string&)>& transfer) {
  std::unique_lock lock(_mutex);
  const Settings settings = _settings.value_or(
      Settings{BuildSettings::Get("cosSecretId"), BuildSettings::Get("cosSecretKey"), BuildSettings::Get("cosBucket")});
  lock.unlock();
  const std::string region = BuildSettings::Get("cosRegion", "COS_REGION");
  // Fills in the endpoint's placeholders: with region "r1" and app id "7", "{appId}.{region}"
  // becomes "7.r1".
  const std::string endpoint = ReplaceAll(ReplaceAll(BuildSettings::Get("cosEndpoint"), "{region}", region), "{appId}",
                                          BuildSettings::Get("cosAppId"));
  try {
    transfer(S3Store({endpoint, settings.secretId, settings.secretKey}, region, kSignatureSeconds), settings.bucket);
    return true;
  } catch (const StorageClientError& error) {
    Log::Info("CosClientException: {}", error.what());
  } catch (const StorageServerError& error) {
    Log::Info("CosServerException: {}", error.what());
  }
  return false;
}

OssSettings OssSettings::OfBuild() {
  return {BuildSettings::Get("ossEndpoint"), BuildSettings::Get("ossAccessKeyId"),
          BuildSettings::Get("ossAccessKeySecret"), BuildSettings::Get("ossBucket")};
}

OssSettings OssSettings::From(const StorageConfig& config) {
  return {config["endpoint"], config["secretid"], config["secretkey"], config["bucket"]};
}

// The bucket is no part of the account and goes along with each transfer. That is how a
// VoiceClientOSS can keep its account and still follow the shared bucket.
std::shared_ptr<const ObjectStore> OssSettings::MakeClient() const {
  return std::make_shared<OssStore>(ObjectStore::Account{ENDPOINT, ACCESS_KEY_ID, ACCESS_KEY_SECRET});
}

bool OssSettings::Upload(const ObjectStore& client, const std::string& key, const std::string& file,
                         const std::stop_token& stop) const {
  bool sent = false;
  try {
    client.Upload(BUCKET_NAME, key, file, stop);
    sent = true;
  } catch (const std::exception& error) {
    Log::Error("PutObject e:{}", error.what());
  }
  Log::Info("PutObject  end");
  return sent;
}

bool OssSettings::Download(const ObjectStore* client, const std::string& key, const std::string& path,
                           const std::stop_token& stop) const {
  Log::Info("start play GetObject key={},path={}", key, path);
  try {
    // Thrown inside the `try`, so that a missing client is logged and answered like a failed
    // download.
    if (!client) throw Error("the storage has not been set up");
    client->Download(BUCKET_NAME, key, path, stop);
  } catch (const std::exception& error) {
    Log::Info("Pull:{}", error.what());
    return false;
  }
  Log::Info("start play GetObject over key={},path={}", key, path);
  Log::Info("start play Write over key={},path={}", key, path);
  return true;
}

// Does not look at "useos", as VoiceClientCOS does: VoiceUtil::InitClient has already chosen by
// it.
VoiceClientOSS::VoiceClientOSS(const StorageConfig& config) {
  const OssSettings settings = OssSettings::From(config);
  // First, so that settings which are refused leave those of the installed client alone.
  client = settings.MakeClient();
  const std::lock_guard lock(_mutex);
  _settings = settings;
}

bool VoiceClientOSS::PutObject(const std::string& key, const std::string& fileToUpload, const std::stop_token& stop) {
  Log::Info("PutObject  start");
  return Settings().Upload(*client, key, fileToUpload, stop);
}

bool VoiceClientOSS::Pull(const std::string& key, const std::string& path, const std::stop_token& stop) {
  return Settings().Download(client.get(), key, path, stop);
}

// Returns a copy, so the lock is released before the transfer starts. In PutObject and Pull that
// temporary lives until the transfer called on it has returned.
OssSettings VoiceClientOSS::Settings() {
  const std::lock_guard lock(_mutex);
  return _settings;
}

}  // namespace parlour
