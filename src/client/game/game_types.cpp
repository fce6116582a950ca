/*
 * Gathers the game's classes and the enum Fanpai_Fangxiang into one TypeList, so that a caller
 * gets them all from a single function.
 */
#include "client/game/game_types.h"

#include "client/game/creat_card.h"
#include "client/game/flip_controller.h"
#include "client/game/image_effects.h"
#include "client/game/map_editor.h"
#include "client/game/path_find.h"
#include "client/game/province_view.h"
#include "client/game/shuffling_card.h"
#include "client/game/skeleton_help.h"
#include "client/game/spinners.h"
#include "client/game/ui_image_animation.h"

namespace parlour {

TypeList GameTypes() {
  // ImageFlashing2 derives from ImageFlashing and stands after it; a type named here needs its
  // header included above.
  return kTypeList<PathFind, MapData, Crd, GridData, testdebug, ShufflingCard, ProvinceView, Fanpai_Fangxiang,
                   CreatCard, FlipController, SkeletonHelp, UIImageAnimation, ImageFlashing, ImageFlashing2,
                   ImageReverseActive, SimpleAnimControl, WaitWhirl, Rotate, SimpleAutoRotation>;
}

}  // namespace parlour
