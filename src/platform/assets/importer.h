#pragma once

#include "platform/meta/json_reader.h"
#include "platform/meta/type_catalog.h"

namespace parlour {

/// One file of a bundle on its way to becoming assets.
struct AssetImport {
  /// The file's name without its folder and its importer's suffix.
  std::string name;
  std::string bytes;
  /// The content of "<file>.json" beside the file, or null.
  const Json* settings;
  /// Resolves references to assets.
  JsonReader::Resolver resolver;
  std::vector<Ref<EngineObject>>& assets;

  /// Makes it one of the file's assets, under the file's name unless it has one. Add an asset before reading fields
  /// into it, so that they may refer back to it.
  template <class T>
  T& Add(const Ref<T>& asset) {
    if (asset->Name().empty()) asset->SetName(name);
    assets.emplace_back(asset);
    return *asset;
  }
};

/// Turns files of one kind into assets. It also runs in the packer, to check the sources, so it must need no window
/// and no device. It throws for a file that it cannot use.
struct Importer {
  /// Such as ".png". The longest that fits a file's name wins.
  std::string_view suffix;
  /// The classes, or bases of the classes, that it makes.
  TypeList yields;
  void (*import)(AssetImport& file);

  /// Each folder offers a table of its importers, and the program adds the tables at its start.
  static void Add(std::span<const Importer> importers);
  /// Templates, scenes and data assets are built in; a file that no importer takes becomes a TextAsset.
  static const Importer& For(std::string_view path);

  std::string_view WithoutSuffix(std::string_view path) const;
  bool MayYield(const TypeInfo& type) const;
};

}  // namespace parlour
