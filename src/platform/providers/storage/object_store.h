#pragma once

#include <functional>

#include "base/error.h"
#include "platform/web/http.h"

namespace parlour {

// The text of neither holds a credential or an address.
/// The request could not be made, or got no answer.
struct StorageClientError : Error {
  using Error::Error;
};
/// The server refused.
struct StorageServerError : Error {
  using Error::Error;
};

/// A client of an object storage. It never changes, so any thread may use it. Its calls wait for the transfer's end.
///
/// An endpoint that is a host is reached over HTTPS, with the bucket in the host name. One that is a whole address,
/// such as "http://host:port", is used as it stands, with the bucket as the first segment of the path.
class ObjectStore {
 public:
  struct Account {
    std::string endpoint;
    std::string keyId;
    std::string secret;
  };

  struct Place {
    /// The scheme and the host.
    std::string origin;
    std::string host;
    /// Percent-encoded.
    std::string path;
  };

  /// Hears of the share that is done, from 0 to 1, on the calling thread.
  using Progress = std::function<void(double)>;

  virtual ~ObjectStore() = default;

  /// Returns the object's entity tag.
  std::string Upload(const std::string& bucket, const std::string& key, const std::string& path,
                     const std::stop_token& stop = {}, const Progress& progress = {}) const;
  /// The file appears whole or not at all. Returns a line that describes the answer.
  std::string Download(const std::string& bucket, const std::string& key, const std::string& path,
                       const std::stop_token& stop = {}, const Progress& progress = {}) const;
  /// Throws for a bucket or a key that could make it the place of something else.
  Place PlaceOf(const std::string& bucket, const std::string& key) const;

 protected:
  /// Throws when a part of the account is empty.
  explicit ObjectStore(Account account);
  /// Keeps letters, digits and "-._~", and writes upper-case digits.
  static std::string Encode(std::string_view text);

  const Account _account;

 private:
  /// Gives the request its address and its signature.
  virtual void Sign(HttpRequest& request, const std::string& bucket, const std::string& key) const = 0;
  HttpResponse Send(HttpRequest request, const std::stop_token& stop, const Progress& progress) const;
};

/// Signs a request's headers with StorageRequestSignature.
class OssStore final : public ObjectStore {
 public:
  explicit OssStore(Account account) : ObjectStore(std::move(account)) {}

 private:
  void Sign(HttpRequest& request, const std::string& bucket, const std::string& key) const override;
};

/// Speaks the S3 protocol, through addresses signed with Signature Version 4.
class S3Store final : public ObjectStore {
 public:
  S3Store(Account account, std::string region, int lifetimeSeconds)
      : ObjectStore(std::move(account)), _region(std::move(region)), _lifetimeSeconds(lifetimeSeconds) {}

  std::string SignedUrl(std::string_view method, const std::string& bucket, const std::string& key, time_t now) const;

 private:
  void Sign(HttpRequest& request, const std::string& bucket, const std::string& key) const override;

  const std::string _region;
  const int _lifetimeSeconds;
};

}  // namespace parlour
