/*
 * Builds the application folder and the update store in memory and writes them only when every
 * check has passed. Pack reads both source trees, applies the settings, compiles the scripts,
 * turns emoji lists and drawings into pictures, and then writes bundles, which are opened and
 * loaded as a test. Manifest, checksum table and version list come last, each made from what is
 * finished by then. The settings and the open bundles are global state, so the order of the steps
 * matters.
 */
#include "packer/packer.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "base/digest.h"
#include "base/log.h"
#include "base/utf.h"
#include "client/host/core/content_layout.h"
#include "client/resources/version_list.h"
#include "packer/emoji_atlas.h"
#include "packer/file_tree.h"
#include "packer/pictures.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/assets/resources.h"
#include "platform/device/build_settings.h"
#include "platform/render/texture.h"
#include "platform/script/script_file_loader.h"
#include "platform/script/script_state.h"
#include "platform/web/http.h"
#include "player/application_folder.h"
#include "player/catalog.h"

namespace parlour {
namespace {

// Only the exact setting "true" changes the path; a missing setting leaves it as it is.
std::string StoredPath(std::string_view path) {
  if (BuildSettings::Get("assetBundleFilePathEncrypt") != "true") return std::string(path);
  return EncryptedFilePath(path, BuildSettings::Get("encryptFilePathHeadStr", kDefaultPathPrefix));
}

void AddFile(FileTree& tree, const std::string& path, std::string bytes) {
  if (!tree.emplace(path, std::move(bytes)).second) throw Error("two sources would both become {}", path);
}

void CheckScripts(const FileTree& sources) {
  const auto scripts = New<ScriptState>(ScriptFileLoader::Instance());
  // Lua's load returns a function, or nil and a message. Selecting from the second result on
  // therefore gives nothing for a good script and the message for a bad one. Nothing of the script
  // itself is run.
  const auto compile = Unbox<Ref<Function>>(scripts->RunText("return function(...) return select(2, load(...)) end"));
  for (const auto& [path, source] : sources) {
    // The "@" tells Lua that the chunk's name is a file name, so messages begin with the path.
    const Value mistake = path.ends_with(".lua") ? compile->Call(source, "@" + path) : Value();
    if (!mistake.IsNone()) throw Error(mistake.ToString());
  }
}

void AddScriptBundles(FileTree& app, FileTree scripts) {
  std::map<std::string, FileTree> bundles;
  for (auto& [path, source] : scripts) {
    // The sources are encoded unless the setting says "false". CheckScripts has to run before
    // this, while they are still plain text.
    if (BuildSettings::Get("luaScriptProcess") != "false") Substitute(source, ScriptEncodeTable());
    bundles[ScriptBundleKey(path)][ScriptAssetName(path)] = std::move(source);
  }
  for (const auto& [key, files] : bundles) {
    AddFile(app, "assets/" + StoredPath(ScriptBundlePath(key)), BundleArchive::Write(key, files));
  }
}

/// The first folder on a file's way that has a dot in its name is its bundle.
FileTree MakeBundles(FileTree sources) {
  FileTree bundles;
  // Each round takes at least the first path out of the tree, so the loop ends.
  while (!sources.empty()) {
    const std::string path = sources.begin()->first;
    // For "maps/hall.bytes/a/b.txt" the first dot is at 9 and the next slash at 15, so the bundle
    // is "maps/hall.bytes". A path without a dot, or with its first dot in the file's own name,
    // finds no slash and is refused.
    const size_t end = path.find('/', path.find('.'));
    if (end == path.npos)
      throw Error("store/bundles/{} is in no bundle: a bundle's folder has a suffix, as hall.bytes has", path);
    const std::string name = path.substr(0, end);
    bundles[name] = BundleArchive::Write(name, TakeFolder(sources, name + "/"));
  }
  return bundles;
}

/// Loads every asset, with the pixels of every picture, which are otherwise decoded in the background.
void LoadAllAssets(AssetBundle& bundle) {
  for (const Ref<EngineObject>& asset : bundle.LoadAllAssets()) {
    if (const auto* texture = Cast<Texture2D>(asset)) {
      AtPlace(fmt::format("{}/{}", bundle.Name(), texture->Name()), [&] { texture->AwaitPixels(); });
    }
  }
}

/// Loads every asset, and returns the bundles that each bundle refers to.
Json CheckBundles(const std::string& resources, const FileTree& bundles) {
  // The built-in resources must do without anything that is downloaded.
  const Ref<AssetBundle> builtIn = AssetBundle::Open(BundleArchive(resources));
  LoadAllAssets(*builtIn);
  if (const Ref<SceneObject> scene = builtIn->LoadAsset<SceneObject>(kStartScene)) {
    // Warnings: the sources may be packed before their start scene is done.
    const auto warn = [](std::string_view what) { Log::Warning("app/resources/{}.scene.json: {}", kStartScene, what); };
    try {
      CheckStartScene(*scene);
      if (const auto shortfall = StartSceneShortfall(*scene)) warn(*shortfall);
    } catch (const Error& mistake) {
      warn(mistake.what());
    }
  }
  // All are opened before any is loaded, so that an asset can refer to a bundle that comes later
  // in the order of names.
  for (const auto& [name, bytes] : bundles) AssetBundle::Open(BundleArchive(bytes));

  // An explicit object makes an empty set of bundles come out as {} and not as null.
  Json dependencies = Json::object();
  for (const auto& [name, bytes] : bundles) {
    AssetBundle& bundle = *AssetBundle::FindOpen(name);
    LoadAllAssets(bundle);
    std::set<std::string> referenced = bundle.ReferencedBundles();
    // The manifest lists only dependencies among the bundles of the store, and the built-in one is
    // not among them.
    referenced.erase(Resources::kBundleName);
    dependencies[name] = referenced;
  }
  for (const Ref<AssetBundle>& bundle : AssetBundle::AllOpen()) bundle->Unload(true);
  return dependencies;
}

void AddDataBundle(FileTree& bundles, const std::string& bundle, const std::string& asset, const Json& content) {
  AddFile(bundles, bundle, BundleArchive::Write(bundle, {{asset + ".asset.json", content.dump()}}));
}

// Keys and values are parallel lists: the checksum at an index belongs to the name at the same
// index.
Json CrcTableOf(const FileTree& bundles) {
  Json table{{"type", "AssetBundleCRCTable"}};
  for (const auto& [name, bytes] : bundles) {
    table["keys"].push_back(name);
    table["values"].push_back(Crc32(bytes));
  }
  return table;
}

/// The player holds each file of the store in memory whole.
void CheckDownloadSize(const std::string& path, uint64_t size) {
  if (size > HttpResponse::kMaxBodySize) {
    throw Error("store/{} is {} bytes, more than the player takes ({})", path, size, HttpResponse::kMaxBodySize);
  }
}

}  // namespace

std::string VersionListOf(const FileTree& store) {
  // A line is path#md5#size, and the last one has no line break after it.
  std::string list;
  for (const auto& [path, bytes] : store) {
    if (bytes.empty()) throw Error("store/{} is empty, which the hot update takes for a failed transfer", path);
    // "#" and the line break would split the list in the wrong place, while "?" and "%" have a
    // meaning of their own in a URL.
    if (path.find_first_of("#?%\n") != path.npos)
      throw Error("store/{} cannot be fetched: rename it without \"#?%\"", path);
    // The player reads the list as UTF-8, and would ask for another name.
    if (!IsUtf8(path)) throw Error("store/{} cannot be fetched: its name is not UTF-8", DecodeUtf8(path));
    if (!IsStoreFileName("/" + path))
      throw Error("store/{} is a file of the player's own, which no store may list", path);
    // The check made while reading saw only source files. A bundle joins many of them and can
    // exceed the limit though none of them did.
    CheckDownloadSize(path, bytes.size());
    list +=
        fmt::format("{}/{}#{}#{}", list.empty() ? "" : "\n", path, ToHex(Digest(DigestKind::Md5, bytes)), bytes.size());
  }
  return list;
}

void Pack(const std::string& source, const std::string& output) {
  // Replacing the output would delete the sources. The weak form also resolves a path that does
  // not exist yet.
  if (std::filesystem::weakly_canonical(source) == std::filesystem::weakly_canonical(output)) {
    throw Error("the output must not be the source folder");
  }
  FileTree app = ReadTree(source + "/app");
  // A file too large is refused before it is read.
  FileTree store = ReadTree(source + "/store", CheckDownloadSize);
  if (!app.contains("settings.json")) throw Error("{}/app/settings.json is missing", source);
  // The settings are read before anything else is made, since StoredPath and the encoding of
  // scripts ask for them.
  AtPlace("app/settings.json", [&] { BuildSettings::Read(app["settings.json"]); });
  FillCatalog();
  ApplyContentSettings();
  AtPlace("app", [&] { CheckScripts(app); });
  AtPlace("store", [&] { CheckScripts(store); });
  AtPlace("app", [&] { PrepareEmojiAtlases(app); });
  AtPlace("store", [&] { PrepareEmojiAtlases(store); });
  AtPlace("app", [&] { PreparePictures(app); });
  AtPlace("store", [&] { PreparePictures(store); });

  // TakeFolder removes the sources from the tree, so that the output holds the bundle and not the
  // loose files as well.
  const std::string resources = BundleArchive::Write(Resources::kBundleName, TakeFolder(app, "resources/"));
  AddFile(app, "resources.bundle", resources);
  AddScriptBundles(app, TakeFolder(app, "lua/"));

  FileTree bundles = MakeBundles(TakeFolder(store, "bundles/"));
  const Json manifest{{"type", BundleManifest::kTypeName}, {"dependencies", CheckBundles(resources, bundles)}};
  AddDataBundle(bundles, kManifestBundle, BundleManifest::kAssetName, manifest);
  // The manifest is in the table, as it was added the line before. The table has no entry for
  // itself, because it is computed before its bundle is added.
  AddDataBundle(bundles, kCrcTableBundle, kCrcTableAsset, CrcTableOf(bundles));
  // Stored paths are applied only here, so manifest and checksum table name the bundles by their
  // plain names.
  for (auto& [name, bytes] : bundles) AddFile(store, StoredPath(std::string(kBundleFolder) + name), std::move(bytes));
  // The list is made before it joins the store, and so does not list itself.
  AddFile(store, std::string(kVersionListName), VersionListOf(store));

  // Each mark is also a file of its tree, so the empty mark that ReplaceTree writes first is
  // overwritten with the real content.
  ReplaceTree(output + "/app", app, "resources.bundle");
  ReplaceTree(output + "/store", store, std::string(kVersionListName));
}

}  // namespace parlour
