#include "platform/device/device_types.h"

#include "platform/device/screen.h"

namespace parlour {

TypeList DeviceTypes() { return kTypeList<Screen>; }

}  // namespace parlour
