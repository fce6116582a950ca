#pragma once

#include <map>
#include <string>

namespace parlour {

/// What the configuration server says at every start.
struct StartConfigDocument {
  /// Throws for a text that is not such a document.
  static StartConfigDocument Read(std::string_view json);

  /// The base address of the update store.
  std::string oss;
  /// The game API's address for each type of server.
  std::map<std::string, std::string> hosts;
  /// The newest version of the client.
  std::string ver;
};

enum class VersionVerdict { Passes, Empty, NotThreeParts, Differs };

/// The major and minor parts must be the same texts; the third may differ.
VersionVerdict JudgeVersions(std::string_view newest, std::string_view own);

}  // namespace parlour
