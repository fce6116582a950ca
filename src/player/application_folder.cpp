#include "player/application_folder.h"

#include <unistd.h>

#include <filesystem>

#include "base/files.h"
#include "client/host/core/game_config_project.h"
#include "client/host/startup/game_init.h"
#include "platform/assets/resources.h"
#include "platform/device/application.h"
#include "platform/device/build_settings.h"
#include "platform/render/sorting.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "player/catalog.h"

namespace parlour {

void CheckStartScene(SceneObject& scene) {
  if (!scene.GetComponentInChildren<ScriptClient>(true)) {
    throw Error("the scene \"{}\" has no GameInit, so nothing would start", kStartScene);
  }
  if (scene.GetComponentInChildren<GameInit>(true) && !scene.GetComponentInChildren<GameConfigProject>(true)) {
    throw Error("the scene \"{}\" has a GameInit but no GameConfigProject, which start-up needs", kStartScene);
  }
}

std::optional<std::string> StartSceneShortfall(SceneObject& scene) {
  SceneObject* window = scene.FindInTree(GameInit::kUpdateWindow);
  if (window && window->FindInTree(GameInit::kVersionTip)) return std::nullopt;
  return fmt::format(
      "the scene \"{}\" has no {} below an {}, so a client whose version is turned away stays on the "
      "update window, and the log says only which version is the newest",
      kStartScene, GameInit::kVersionTip, GameInit::kUpdateWindow);
}

ApplicationFolder::ApplicationFolder(const Options& options) {
  if (!FolderExists(options.applicationFolder))
    throw Error("there is no application folder {}", options.applicationFolder);
  CreateFolder(options.dataFolder);
  if (access(options.dataFolder.c_str(), R_OK | W_OK | X_OK) != 0)
    throw Error("cannot write in {}", options.dataFolder);
  Application::SetFolders(std::filesystem::canonical(options.applicationFolder),
                          std::filesystem::canonical(options.dataFolder));

  const std::string settingsPath = Application::DataPath() + "/settings.json";
  const std::string settings = ReadFile(settingsPath);
  AtPlace(settingsPath, [&] { BuildSettings::Read(settings); });
  for (const auto& [key, value] : options.settings) BuildSettings::Set(key, value);
  FillCatalog();
  ApplyContentSettings();

  const std::string resourcesPath = Application::DataPath() + "/resources.bundle";
  std::string resources = ReadFile(resourcesPath, BundleArchive::kMaxSize);
  _startSceneName = BuildSettings::Get("startScene", kStartScene);
  AtPlace(resourcesPath, [&] {
    _startScene = AssetBundle::Open(BundleArchive(std::move(resources)))->LoadAsset<SceneObject>(_startSceneName);
    if (!_startScene) throw Error("there is no scene \"{}\"", _startSceneName);
    // A developer scene opened in its place need not start the client.
    if (_startSceneName == kStartScene) CheckStartScene(*_startScene);
  });
}

ApplicationFolder::~ApplicationFolder() { BuildSettings::Clear(); }

void ApplicationFolder::LoadStartScene() {
  World::Current().LoadScene(_startSceneName, [scene = _startScene] { scene->InstantiateAsScene(); });
}

void ApplyContentSettings() {
  SortingLayers::SetNames(BuildSettings::GetList("sortingLayers"));
  AtPlace("layers", [] {
    for (int layer = 0; std::string & name : BuildSettings::GetList("layers"))
      Layers::SetName(layer++, std::move(name));
  });
}

}  // namespace parlour
