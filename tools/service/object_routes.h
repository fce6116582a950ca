#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace parlour {

struct BucketAccount {
  std::string bucket;
  std::string keyId;
  std::string secret;
  /// The region that the scope of an address signature must name.
  std::string region;
};

/// Gives the server one bucket, kept in memory, at "/<bucket>/". It takes requests that the account has signed, in the
/// "OSS" header or in the address with Signature Version 4, and refuses a body that does not match its Content-MD5.
void AddObjectRoutes(httplib::Server& server, const BucketAccount& account);

}  // namespace parlour
