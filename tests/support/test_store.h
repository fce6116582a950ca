#pragma once

#include <map>

#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace parlour {

/// An update store on a loopback server, with the sample's start configuration and game API beside it.
class TestStore {
 public:
  using Files = std::map<std::string, std::string>;

  TestStore();

  /// Replaces whatever the store held, the list included. Paths begin with "/".
  void Publish(const Files& files);
  /// Serves these bytes, whatever the list says.
  void Put(std::string_view path, std::string_view bytes) const { _folder.Write(path.substr(1), bytes); }

  std::string Url() const { return _server.Url("/store"); }
  std::string ConfigUrl() const { return _server.Url("/conf.txt"); }
  /// The paths asked for since the last call.
  std::vector<std::string> TakeRequests();
  size_t ConnectionCount() const;

 private:
  const ScratchFolder _folder;
  mutable std::mutex _mutex;
  std::vector<std::string> _requests;
  std::set<int> _clientPorts;
  LoopbackServer _server;
};

/// Every file below the folder, by its path from there with a "/" in front.
TestStore::Files FilesIn(const std::string& folder);

}  // namespace parlour
