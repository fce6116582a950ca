#include "client/game/game_types.h"

#include "client/game/creat_card.h"
#include "client/game/flip_controller.h"
#include "client/game/map_editor.h"
#include "client/game/path_find.h"
#include "client/game/province_view.h"
#include "client/game/shuffling_card.h"

namespace parlour {

TypeList GameTypes() {
  return kTypeList<PathFind, MapData, Crd, GridData, testdebug, ShufflingCard, ProvinceView, Fanpai_Fangxiang,
                   CreatCard, FlipController>;
}

}  // namespace parlour
