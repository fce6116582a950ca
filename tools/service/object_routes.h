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
};

/// Gives the server one bucket, kept in memory, at "/<bucket>/". It takes requests that the account has signed, in the
/// "OSS" header or in the address with Signature Version 4.
void AddObjectRoutes(httplib::Server& server, const BucketAccount& account);

}  // namespace parlour
