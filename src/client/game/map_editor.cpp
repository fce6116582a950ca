/*
 * Shows the grid that PathFind holds as one scene object per cell, and writes that grid to disk.
 * Each object's GridData shares the Crd with the grid, so switching the object on or off changes
 * the map directly and saving needs no copying back.
 */
#include "client/game/map_editor.h"

#include "base/files.h"
#include "client/game/map_file.h"
#include "client/game/path_find.h"
#include "platform/assets/resources.h"
#include "platform/device/application.h"
#include "platform/device/input.h"
#include "platform/gui/text/text.h"

namespace parlour {
namespace {

std::string MapPath() { return Application::DataPath() + "/Resources/MapData"; }

}  // namespace

void GridData::Describe(TypeBuilder<GridData, ScriptComponent>& type) {
  type.Field("btn", &GridData::btn, kSaved)
      .Field("alpha", &GridData::alpha, kSaved)
      .Field("wakeup", &GridData::wakeup, kSaved);
}

void GridData::Init(Crd& cell, Button& button) {
  crd = &cell;
  btn = &button;
  SetWalkable(cell.Enable);
}

void GridData::OnEnable() {
  // The first enabling only uses up the flag. Were it to free the cell, one loaded as blocked
  // could lose that state; later enablings do free it.
  if (!std::exchange(wakeup, false)) SetWalkable(true);
}

void GridData::OnDisable() {
  // Leaving the scene must not block every cell of a grid that outlives it.
  if (!IsEnding()) SetWalkable(false);
}

void GridData::SetWalkable(bool walkable) {
  if (crd) crd->Enable = walkable;
  if (Graphic* image = btn ? btn->TargetGraphic() : nullptr)
    image->SetColor(walkable ? Color::White().WithAlpha(alpha) : Color::Black());
}

void testdebug::Describe(TypeBuilder<testdebug, ScriptComponent>&) {}

void testdebug::Update() {
  if (Input::WasKeyPressed(KeyCode::Q)) {
    PathFind::LoadMapFile(MapPath());
    PathFind::Init();
    // Comes last because every object is tied to a cell looked up in the held grid.
    CreateGridCells(PathFind::Row, PathFind::Col, *Ref(SceneObject::Find("MapZero")));
  }
  if (Input::WasKeyPressed(KeyCode::E)) SaveMapData();
}

void testdebug::CreateGridCells(uint8_t row, uint8_t col, SceneObject& parent) {
  const auto cellTemplate = Resources::Load<SceneObject>("Grid");
  objlist.clear();
  for (uint8_t r = 0; r < row; ++r) {
    for (uint8_t c = 0; c < col; ++c) {
      Crd& cell = *PathFind::HeldGrid().GetCrd(r, c);
      SceneObject& copy = cellTemplate->Instantiate(&parent.GetTransform());
      copy.SetName(fmt::format("{}|{}", r, c));
      copy.GetRectTransform().SetAnchoredPosition({cell.posX, cell.posY});
      // The template must have GridData on its root, a Button on its first child and a Text on its
      // second. The button's target graphic is the image kept in objlist.
      const Ref button = copy.GetTransform().GetChild(0).GetComponent<Button>();
      objlist.emplace_back(Cast<Image>(button->TargetGraphic()));
      Ref(copy.GetTransform().GetChild(1).GetComponent<Text>())->SetText(copy.Name());
      Ref(copy.GetComponent<GridData>())->Init(cell, *button);
    }
  }
}

void testdebug::SaveMapData() {
  // The bytes are complete before the disk is touched, so an error while building them leaves the
  // earlier file as it was.
  const std::string bytes = WriteMapStream(PathFind::HeldGrid());
  CreateParentFolder(MapPath());
  WriteFileAtomically(MapPath(), bytes);
  Log::Info("地图数据保存成功");
}

}  // namespace parlour
