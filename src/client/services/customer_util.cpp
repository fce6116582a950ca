#include "client/services/customer_util.h"

#include "platform/assets/unused_assets.h"
#include "platform/scene/world.h"

namespace parlour {

void CustomerUtil::Describe(TypeBuilder<CustomerUtil>& type) { type.Static("ReloadCurScene", &ReloadCurScene); }

void CustomerUtil::ReloadCurScene() {
  World::Current().ReloadScene();
  UnloadUnusedAssets();
}

}  // namespace parlour
