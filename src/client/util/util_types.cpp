#include "client/util/util_types.h"

#include "client/util/custom_asset_holder.h"
#include "client/util/game_byte_array.h"
#include "client/util/smart_timer.h"
#include "client/util/time_util.h"
#include "client/util/timer222.h"

namespace parlour {

TypeList UtilTypes() {
  return kTypeList<Timer222, TimerEntry, SmartTimer, TimeEvent, TimeUtil, GameByteArray, CustomAssetHolder::AssetData,
                   CustomAssetHolder::HolderData>;
}

}  // namespace parlour
