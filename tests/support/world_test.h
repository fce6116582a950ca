#pragma once

#include <gmock/gmock.h>

#include <map>

#include "platform/assets/asset_bundle.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"
#include "platform/script/script_state.h"
#include "support/log_capture.h"

namespace parlour {

/// A world on a stepped clock, with every class in the catalogue. It has no window and none of the platform's systems:
/// a test adds those that it needs as members of its own fixture.
class WorldTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  WorldTest();
  ~WorldTest() override;
  /// Quits the world while the members of a derived fixture are still there.
  void TearDown() override { world.Quit(); }

  void Step(int frames = 1);
  /// For work on other threads. Fails the test when the condition does not come true in good time.
  void StepUntil(const std::function<bool()>& condition);

  /// A bundle of the given files, by their paths.
  Ref<AssetBundle> OpenBundle(const std::string& name, const std::map<std::string, std::string>& files);
  /// Reads a template and copies it into the scene. Its {"asset": ...} references are to `files`.
  SceneObject& Spawn(std::string_view json, std::map<std::string, std::string> files = {}, Transform* parent = nullptr);

  /// A script state that sees the registry, every class under its own name, and the functions of
  /// tests/support/checks.lua. It starts on first use.
  ScriptState& Scripts();
  /// Runs the source and returns its first result. A script error is thrown.
  Value Lua(std::string_view source) { return Scripts().RunText(source, "test"); }
  /// Runs the source as a script routine, and steps frames until it has ended.
  void LuaRoutine(std::string_view source);

  LogCapture log;
  ManualClock clock;
  World world{clock};

 private:
  Ref<ScriptState> _scripts;
};

/// The text of what `work` throws; empty when it does not.
std::string ErrorOf(const std::function<void()>& work);

}  // namespace parlour
