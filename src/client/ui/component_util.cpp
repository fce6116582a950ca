#include "client/ui/component_util.h"

namespace parlour {

void ComponentUtil::Describe(TypeBuilder<ComponentUtil>& type) { type.Static("Refer", &Refer); }

}  // namespace parlour
