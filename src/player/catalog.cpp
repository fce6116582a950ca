#include "player/catalog.h"

#include "client/host/startup/client.h"
#include "platform/assets/asset_types.h"
#include "platform/device/device_types.h"
#include "platform/gui/controls/control_types.h"
#include "platform/gui/events/event_types.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/layout/layout_types.h"
#include "platform/gui/text/text_types.h"
#include "platform/media/media_types.h"
#include "platform/media/video/video_types.h"
#include "platform/motion/motion_types.h"
#include "platform/physics/physics_types.h"
#include "platform/providers/advertising/advertising.h"
#include "platform/providers/browser/browser_types.h"
#include "platform/render/render_types.h"
#include "platform/scene/scene_types.h"
#include "platform/script/script_types.h"
#include "platform/standard/standard_types.h"
#include "platform/web/web_types.h"

namespace parlour {

void FillCatalog() {
  TypeCatalog::Add(MetaTypes());
  TypeCatalog::Add(StandardTypes());
  TypeCatalog::Add(SceneTypes());
  TypeCatalog::Add(AssetTypes());
  TypeCatalog::Add(WebTypes());
  TypeCatalog::Add(DeviceTypes());
  TypeCatalog::Add(RenderTypes());
  TypeCatalog::Add(GuiTypes());
  TypeCatalog::Add(TextTypes());
  TypeCatalog::Add(EventTypes());
  TypeCatalog::Add(LayoutTypes());
  TypeCatalog::Add(ControlTypes());
  TypeCatalog::Add(MotionTypes());
  TypeCatalog::Add(PhysicsTypes());
  TypeCatalog::Add(MediaTypes());
  TypeCatalog::Add(VideoTypes());
  TypeCatalog::Add(BrowserTypes());
  TypeCatalog::Add(kTypeList<AdEvent>);
  TypeCatalog::Add(ScriptTypes());
  AddClientTypes();

  Importer::Add(MediaImporters());
  Importer::Add(VideoImporters());
  Importer::Add(RenderImporters());
  Importer::Add(TextImporters());
}

}  // namespace parlour
