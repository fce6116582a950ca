#include "client/util/util_types.h"

#include "client/util/smart_timer.h"
#include "client/util/time_util.h"
#include "client/util/timer222.h"

namespace parlour {

TypeList UtilTypes() { return kTypeList<Timer222, TimerEntry, SmartTimer, TimeEvent, TimeUtil>; }

}  // namespace parlour
