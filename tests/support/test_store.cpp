/*
 * Serves a scratch folder over HTTP and records who asks for what. Publish replaces the folder's
 * content and writes the matching list, whereas Put changes one file and leaves the list alone.
 * Requests arrive on the server's threads, so _mutex guards both records.
 */
#include "support/test_store.h"

#include <utility>

#include "base/files.h"

#include "packer/file_tree.h"
#include "packer/packer.h"
#include "service/sample_service.h"

namespace parlour {

TestStore::TestStore()
    : _server([this](httplib::Server& server) {
        // The handlers use the folder, the mutex and the records, so _server must stay the last
        // member: it is then made after them and destroyed before them.
        AddSampleRoutes(server, _folder.Path());
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
          const std::lock_guard lock(_mutex);
          _requests.push_back(request.path);
          // A connection that is kept open has one port, so several requests over it count once.
          _clientPorts.insert(request.remote_port);
          // Leaves the request to the sample's routes.
          return httplib::Server::HandlerResponse::Unhandled;
        });
      }) {}

void TestStore::Publish(const Files& files) {
  // What an earlier edition held goes, so that a file may take the place of its folder.
  for (const std::string& file : ListFolder(_folder.Path()).files) RemoveFile(file);
  for (const std::string& folder : ListFolder(_folder.Path()).folders) RemoveFolder(folder, true);
  FileTree tree;
  for (const auto& [path, bytes] : files) {
    Put(path, bytes);
    // The tree's paths have no leading slash: "/lua/a.lua" is listed from "lua/a.lua".
    tree[path.substr(1)] = bytes;
  }
  Put("/version.txt", VersionListOf(tree));
}

std::vector<std::string> TestStore::TakeRequests() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_requests, {});
}

size_t TestStore::ConnectionCount() const {
  const std::lock_guard lock(_mutex);
  return _clientPorts.size();
}

TestStore::Files FilesIn(const std::string& folder) {
  TestStore::Files files;
  for (auto& [path, bytes] : ReadTree(folder)) files["/" + path] = std::move(bytes);
  return files;
}

}  // namespace parlour
