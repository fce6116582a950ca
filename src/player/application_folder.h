#pragma once

#include <optional>
#include <string>

#include "platform/scene/scene_object.h"
#include "player/options.h"

namespace parlour {

inline constexpr const char* kStartScene = "start";

/// Opens the two folders of the options, and throws when one is unusable. The application folder holds
///   settings.json      the build settings;
///   resources.bundle   the built-in resources, among them the start scene: "start", unless the build setting
///                      "startScene" names another;
///   assets/            files packaged as they are, such as script bundles.
class ApplicationFolder {
 public:
  explicit ApplicationFolder(const Options& options);
  ~ApplicationFolder();

  void LoadStartScene();

 private:
  std::string _startSceneName;
  Ref<SceneObject> _startScene;
};

/// Throws when the start scene lacks what start-up needs, without which the player would show a blank screen and say
/// nothing.
void CheckStartScene(SceneObject& scene);
/// What the start scene lacks that start-up can do without, though a player would then be stuck without a word; none
/// when it lacks nothing.
std::optional<std::string> StartSceneShortfall(SceneObject& scene);

/// Applies the build settings that content relies on: the names of the layers.
void ApplyContentSettings();

}  // namespace parlour
