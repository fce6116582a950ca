#pragma once

#include "client/game/map_data.h"
#include "platform/gui/controls/button.h"
#include "platform/gui/image.h"

namespace parlour {

/// One cell of the map editor. Deactivating its object blocks the cell, and activating it again frees it.
class GridData final : public ScriptComponent {
  PARLOUR_CLASS(GridData, ScriptComponent, "GridData");

  void Init(Crd& cell, Button& button);

  Ref<Crd> crd;
  Ref<Button> btn;
  float alpha = 0.2f;
  bool wakeup = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetWalkable(bool walkable);
};

/// The developers' map editor: Q loads the application's map and shows its cells under "MapZero", and E saves it.
class testdebug final : public ScriptComponent {
  PARLOUR_CLASS(testdebug, ScriptComponent, "testdebug");

  void CreateGridCells(uint8_t row, uint8_t col, SceneObject& parent);
  static void SaveMapData();

  std::vector<Ref<Image>> objlist;

 private:
  void Update() override;
};

}  // namespace parlour
