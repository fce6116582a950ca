#pragma once

#include <set>
#include <unordered_map>

#include "platform/assets/bundle_archive.h"
#include "platform/meta/json_reader.h"

namespace parlour {

class AssetBundleLoad;
class AssetLoad;

/// An open bundle. It stays open until it is unloaded, which destroys it. Its files become assets on first use.
///
/// An asset is named by its file's path in the bundle or by the file's name alone, either with or without its suffix;
/// one of several in a file, such as a sprite of an atlas, by its own name. In content, a reference to an asset is
/// {"asset": name}, with "bundle" when it is in another one, which must be open, and with "type" where that is needed.
class AssetBundle final : public EngineObject {
  PARLOUR_CLASS(AssetBundle, EngineObject, "Engine.AssetBundle");

  static Ref<AssetBundle> Open(BundleArchive archive);
  // These log why a bundle cannot be loaded, and give none. A `crc` of 0 is not checked.
  static Ref<AssetBundle> LoadFromFile(const std::string& path, uint32_t crc = 0);
  static Ref<AssetBundle> LoadFromMemory(ByteView bytes, uint32_t crc = 0);
  static Ref<AssetBundleLoad> LoadFromFileAsync(const std::string& path, uint32_t crc = 0);
  static Ref<AssetBundleLoad> LoadFromMemoryAsync(ByteView bytes, uint32_t crc = 0);

  /// The bundle of that name that was opened last, or null.
  static AssetBundle* FindOpen(const std::string& name);
  static std::vector<Ref<AssetBundle>> AllOpen();

  /// None when there is no asset of that name and class. Throws when its file is damaged or malformed.
  Ref<EngineObject> LoadAsset(const std::string& name, const TypeInfo& type = TypeOf<EngineObject>());
  std::vector<Ref<EngineObject>> LoadAllAssets(const TypeInfo& type = TypeOf<EngineObject>());
  Ref<AssetLoad> LoadAssetAsync(const std::string& name, const TypeInfo& type = TypeOf<EngineObject>());
  template <class T>
  Ref<T> LoadAsset(const std::string& name) {
    return Cast<T>(LoadAsset(name, TypeOf<T>()));
  }

  bool Contains(const std::string& name) const { return _filesByName.contains(name); }
  /// Whether a file has that whole path, not counting the shorter names of files.
  bool HoldsFile(const std::string& path) const;
  std::vector<std::string> AssetPaths() const;
  /// The other bundles that the assets loaded so far refer to.
  const std::set<std::string>& ReferencedBundles() const { return _referencedBundles; }

  /// With `withLoadedAssets` those are destroyed too; without, they last for as long as they are referred to.
  void Unload(bool withLoadedAssets);
  void DestroyNow() override { Unload(false); }
  /// Lets go of the loaded assets that nothing refers to. Between frames only.
  void ForgetUnusedAssets();

  ~AssetBundle() override;

 private:
  struct File {
    std::string path;
    bool hasSettings = false;
    std::vector<Ref<EngineObject>> assets;
  };

  explicit AssetBundle(BundleArchive archive);
  void IndexFiles();
  const std::vector<Ref<EngineObject>>& AssetsOf(File& file);
  void Import(File& file);
  Ref<EngineObject> Resolve(const Json& reference, const TypeInfo& wanted);
  static void LetGo(File& file);

  BundleArchive _archive;
  std::vector<File> _files;
  std::unordered_map<std::string, std::vector<File*>> _filesByName;
  std::set<std::string> _referencedBundles;
};

}  // namespace parlour
