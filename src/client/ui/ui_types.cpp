#include "client/ui/ui_types.h"

#include "client/ui/component_util.h"

namespace parlour {

TypeList UiTypes() { return kTypeList<ComponentUtil>; }

}  // namespace parlour
