/*
 * Drives the map editor scene with key presses and taps, and checks that an edited map can be
 * saved and loaded again. The fixture packs a changed copy of the sample, and each Run then starts
 * the player on it with a new script.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "support/test_app.h"

namespace parlour {
namespace {

/// The sample's editor scene, opened by its setting, with a script that plays the developer.
class MapEditorTest : public testing::Test {
 protected:
  MapEditorTest() {
    std::filesystem::copy(SourcePath("sample/app"), source / "app", std::filesystem::copy_options::recursive);
    const std::string scenePath = source / "app/resources/mapeditor.scene.json";
    // The object ends in a comma because it goes in front of the first child of the scene. Its
    // search folder is where Run writes the script.
    const std::string runner = R"({"name": "Scripts", "components": [{"type": "Binding.Client", "searchFolder": ")" +
                               app.folder / "lua" + R"("}]},)";
    WriteFileAtomically(scenePath, ReplaceAll(ReadFile(scenePath), R"("children": [)", R"("children": [)" + runner));
    OutputOf({ProgramPath("parlour_pack"), source.Path(), app.folder.Path()});
  }

  /// `button(r, c)` is the button of the cell at row r, column c.
  void Run(std::string_view script) const {
    app.folder.Write("lua/script.lua", R"(
      local cells = Engine.SceneObject.Find "MapZero".transform
      function button(r, c) return cells:Find(("%d|%d/Cell"):format(r, c)):GetComponent(Engine.UI.Button) end
      function color(r, c) return button(r, c):GetComponent(Engine.UI.Image).color end
    )" + std::string(script));
    app.Run({"--set", "startScene=mapeditor"});
  }

  const ScratchFolder source;
  const TestApp app{""};
};

TEST_F(MapEditorTest, AnEditIsSavedAndLoadsBack) {
  // Indices start at 0, so 43 rows and 58 columns end at cell 42|57. A tap flips a cell: one
  // disables (2, 3), and two leave (2, 4) enabled.
  Run(R"(
    press "Q"
    local map = PathFind.mapData
    equal({ map.row, map.col, button(42, 57).transform.parent.name }, { 43, 58, "42|57" })
    tap(button(2, 3))
    for _ = 1, 2 do tap(button(2, 4)) end
    equal({ map:GetCrd(2, 3).Enable, map:GetCrd(2, 4).Enable, color(2, 3) }, { false, true, Engine.Color.black })
    press "E"
  )");
  // Carries the saved map to the data folder for the second run. The copy throws if the first run
  // saved nothing.
  std::filesystem::copy_file(app.folder / "app/Resources/MapData", app.folder / "data/MapData");
  Run(R"(
    PathFind.LoadMapData()
    local map = PathFind.mapData
    equal({ map.row, map.col, map:GetCrd(2, 3).Enable, map:GetCrd(2, 4).Enable }, { 43, 58, false, true })
    PathFind.mapData = nil
    press "Q"
    equal(color(2, 3), Engine.Color.black)
    near(color(2, 4).a, 0.2)
  )");
}

}  // namespace
}  // namespace parlour
