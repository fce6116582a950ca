#include "client/game/game_types.h"

#include "client/game/map_editor.h"
#include "client/game/path_find.h"

namespace parlour {

TypeList GameTypes() { return kTypeList<PathFind, MapData, Crd, GridData, testdebug>; }

}  // namespace parlour
