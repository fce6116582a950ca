#pragma once

#include "platform/gui/ui_behaviour.h"

namespace parlour {

/// Clips the maskable graphics below its object to the object's rectangle, for drawing and for pointers.
class RectMask : public UiBehaviour {
  PARLOUR_CLASS(RectMask, UiBehaviour, "Engine.UI.RectMask") {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override;
};

/// Clips them to where the graphic on its object has a picture at least half opaque, whatever its colour; pointers go
/// by the rectangle. Without a live graphic it does nothing.
class Mask : public UiBehaviour {
  PARLOUR_CLASS(Mask, UiBehaviour, "Engine.UI.Mask");

  bool ShowsGraphic() const { return _showGraphic; }
  void SetShowGraphic(bool shows);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _showGraphic = true;
};

}  // namespace parlour
