#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/meta/describe.h"
#include "platform/providers/storage/object_store.h"

namespace parlour {

/// Takes the key of an upload, or the empty text when it failed.
using UploadCallBack = std::function<void(const std::string&)>;

/// The storage settings that scripts pass in: a JSON object of texts. Its errors never quote it.
class StorageConfig {
 public:
  explicit StorageConfig(std::string_view json);
  /// Throws when the key is missing.
  const std::string& operator[](const std::string& key) const;

 private:
  std::map<std::string, std::string> _values;
};

/// Moves files to and from an object storage, on any thread. A failure is logged, and gives false.
class VoiceClient : public Object {
  PARLOUR_CLASS(VoiceClient, Object, "VoiceClient");

  virtual bool PutObject(const std::string& key, const std::string& fileToUpload, const std::stop_token& stop) = 0;
  virtual bool Pull(const std::string& key, const std::string& path, const std::stop_token& stop) = 0;
};

/// Provider "cos". Every transfer takes the process-wide settings as they are then.
class VoiceClientCOS final : public VoiceClient {
 public:
  explicit VoiceClientCOS(const StorageConfig& config);

  bool PutObject(const std::string& key, const std::string& srcPath, const std::stop_token& stop) override;
  bool Pull(const std::string& key, const std::string& localFileName, const std::stop_token& stop) override;

 private:
  struct Settings {
    std::string secretId;
    std::string secretKey;
    std::string bucket;
  };

  static bool Attempt(const std::function<void(const ObjectStore&, const std::string& bucket)>& transfer);

  static inline std::mutex _mutex;
  /// The build's own, until a script gives some.
  static inline std::optional<Settings> _settings;
};

/// The settings of provider "oss", and the transfers that use them.
struct OssSettings {
  static OssSettings OfBuild();
  static OssSettings From(const StorageConfig& config);

  std::shared_ptr<const ObjectStore> MakeClient() const;
  bool Upload(const ObjectStore& client, const std::string& key, const std::string& file,
              const std::stop_token& stop) const;
  /// Having no client is a failure.
  bool Download(const ObjectStore* client, const std::string& key, const std::string& path,
                const std::stop_token& stop) const;

  std::string ENDPOINT;
  std::string ACCESS_KEY_ID;
  std::string ACCESS_KEY_SECRET;
  std::string BUCKET_NAME;
};

/// Provider "oss". It keeps the account that it was made with, and takes the process-wide bucket.
class VoiceClientOSS final : public VoiceClient {
 public:
  explicit VoiceClientOSS(const StorageConfig& config);

  bool PutObject(const std::string& key, const std::string& fileToUpload, const std::stop_token& stop) override;
  bool Pull(const std::string& key, const std::string& path, const std::stop_token& stop) override;

 private:
  static OssSettings Settings();

  static inline std::mutex _mutex;
  static inline OssSettings _settings;
  std::shared_ptr<const ObjectStore> client;
};

}  // namespace parlour
