/*
 * Chooses the importer for a file by the suffix of its path and holds the shared table that the
 * choice is made from. The JSON importers parse the bytes, create the object, add it to the import
 * and only then read its fields. Add may move the table's elements, so a reference that For
 * returned must not be used after a later Add.
 */
#include "platform/assets/importer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/assets/template_reader.h"
#include "platform/assets/text_asset.h"

namespace parlour {
namespace {

void ImportText(AssetImport& file) { file.Add(New<TextAsset>(std::move(file.bytes))); }

void ImportTemplate(AssetImport& file) {
  const Json json = ParseJson(file.bytes);
  ReadTemplate(file.Add(Ref(&SceneObject::CreateTemplate(file.name))), json, file.resolver);
}

void ImportDataAsset(AssetImport& file) {
  const Json json = ParseJson(file.bytes);
  const Ref<Asset> asset = Cast<Asset>(TypeNamedIn(json, TypeOf<Asset>()).Create());
  JsonReader(file.resolver).ReadFields(file.Add(asset), json, "type");
  // Comes last, since the asset has its fields only now.
  asset->OnLoaded();
}

constexpr Importer kTextImporter{"", kTypeList<TextAsset>, &ImportText};

std::vector<Importer> importers{
    {".template.json", kTypeList<SceneObject>, &ImportTemplate},
    {".scene.json", kTypeList<SceneObject>, &ImportTemplate},
    {".asset.json", kTypeList<Asset>, &ImportDataAsset},
};

}  // namespace

void Importer::Add(std::span<const Importer> added) {
  for (const Importer& importer : added) {
    // The first importer of a suffix stays, so adding a table twice changes nothing.
    if (std::ranges::count(importers, importer.suffix, &Importer::suffix) == 0) importers.push_back(importer);
  }
}

const Importer& Importer::For(std::string_view path) {
  const Importer* best = &kTextImporter;
  for (const Importer& importer : importers) {
    // For "hall.scene.json" the suffix ".scene.json" with 11 characters beats an added ".json"
    // with 5. The text importer's empty suffix loses to whatever fits.
    if (path.ends_with(importer.suffix) && importer.suffix.size() > best->suffix.size()) best = &importer;
  }
  return *best;
}

std::string_view Importer::WithoutSuffix(std::string_view path) const {
  // The path must end with the suffix, as it does when For chose this importer for it.
  if (!suffix.empty()) return path.substr(0, path.size() - suffix.size());
  // Only a dot after the last slash begins an extension: "a.b/readme.txt" becomes "a.b/readme",
  // while "a.b/readme" stays whole.
  const size_t last = path.find_last_of("./");
  return last != path.npos && path[last] == '.' ? path.substr(0, last) : path;
}

bool Importer::MayYield(const TypeInfo& type) const {
  // Checked both ways, because an importer that lists only Asset may still make the derived class
  // that is wanted.
  return std::ranges::any_of(yields, [&](const TypeInfo* each) { return each->IsA(type) || type.IsA(*each); });
}

}  // namespace parlour
