#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "platform/meta/describe.h"

namespace parlour {

class AssetBundle;

/// Finds the source of scripts: in search folders or, with the packaged flag set, in script bundles.
/// A module path has "/" between its folders and may end in ".lua".
class ScriptFileLoader : public Object {
 public:
  /// Installs it as the loader that the next script client takes.
  ScriptFileLoader();
  /// The loader made last; a plain one when none was.
  static ScriptFileLoader& Instance();

  virtual std::optional<std::string> ReadFile(const std::string& path);
  /// Says where a module that was not found has been looked for.
  virtual std::string FindFileError(const std::string& path);

  void AddSearchFolder(const std::string& folder);
  /// The bundle's text assets have their module paths with ".lua" for their paths. A module is found by its whole path
  /// only: the bare file name of one in another folder does not count.
  void AddBundle(const std::string& key, AssetBundle& bundle);
  AssetBundle* FindBundle(const std::string& key) const;

  bool packaged = false;

 protected:
  static std::string WithoutExtension(const std::string& path);
  /// Takes each script as it comes out of a bundle, for bundles that keep their scripts encoded.
  virtual void DecodeBundled(std::string& /*source*/) {}

  /// Each is a folder followed by "/?.lua".
  std::vector<std::string> _searchPatterns;
  OrderedMap<std::string, Ref<AssetBundle>> _bundles;
};

}  // namespace parlour
