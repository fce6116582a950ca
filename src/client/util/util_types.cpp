/*
 * Names the client's utility types in one TypeList. Nested types have entries of their own, such
 * as HolderData of CustomAssetHolder and the types in Binary. TimeUtility is a plain C++ class
 * without a PARLOUR macro, and has no entry.
 */
#include "client/util/util_types.h"

#include "client/util/binary_value.h"
#include "client/util/custom_asset_holder.h"
#include "client/util/game_byte_array.h"
#include "client/util/help_fun.h"
#include "client/util/kesh_security.h"
#include "client/util/security_util.h"
#include "client/util/security_utils.h"
#include "client/util/smart_timer.h"
#include "client/util/time_util.h"
#include "client/util/timer222.h"

namespace parlour {

TypeList UtilTypes() {
  return kTypeList<Timer222, TimerEntry, SmartTimer, TimeEvent, TimeUtil, GameByteArray, CustomAssetHolder::AssetData,
                   CustomAssetHolder::HolderData, HelpFun, HelpFun::VERSION_STATE, SecurityUtil, SecurityUtils,
                   KeshSecurity, Binary::Kind, Binary::IValue, Binary::Bool, Binary::Byte, Binary::Int16, Binary::Int32,
                   Binary::Int64, Binary::Float, Binary::String, Binary::Array, Binary::Parser, Binary::Extension>;
}

}  // namespace parlour
