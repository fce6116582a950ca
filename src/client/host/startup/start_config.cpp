#include "client/host/startup/start_config.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "platform/meta/json_reader.h"

namespace parlour {

StartConfigDocument StartConfigDocument::Read(std::string_view json) {
  StartConfigDocument config;
  AtPlace("the start configuration", [&] {
    const Json document = ParseJson(json);
    ReadKey(document, "oss", config.oss);
    ReadKey(document, "ver", config.ver);
    std::map<std::string, OptionalText> hosts;
    ReadKey(document, "hosts", hosts);
    for (const auto& [type, address] : hosts) {
      if (address) config.hosts[type] = *address;
    }
  });
  return config;
}

VersionVerdict JudgeVersions(std::string_view newest, std::string_view own) {
  if (newest.empty() || own.empty()) return VersionVerdict::Empty;
  const auto theirs = Split(newest, '.');
  const auto ours = Split(own, '.');
  if (theirs.size() != 3 || ours.size() != 3) return VersionVerdict::NotThreeParts;
  return theirs[0] == ours[0] && theirs[1] == ours[1] ? VersionVerdict::Passes : VersionVerdict::Differs;
}

}  // namespace parlour
