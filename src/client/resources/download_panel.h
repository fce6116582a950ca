#pragma once

#include "platform/gui/image.h"
#include "platform/gui/text/text.h"

namespace parlour {

/// Shows the hot update's progress in the scene's "UpdateWnd". What the scene lacks is left out.
class DownloadPanel final : public Object {
  PARLOUR_CLASS(DownloadPanel, Object, "DownloadPanel");

  void Init();
  void SetProgress(uint64_t cur, uint64_t all);

  Ref<SceneObject> UpdateWnd;
  Ref<Image> img_fill;
  Ref<Text> txt_downNum;
  Ref<Text> txt_info;
};

}  // namespace parlour
