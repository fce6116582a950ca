/*
 * Lists the types for canvases, graphics and mesh effects in one TypeList. GraphicRaycaster is in
 * EventTypes instead, though its script name is under Engine.UI too.
 */
#include "platform/gui/gui_types.h"

#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/color_gradient.h"
#include "platform/gui/image.h"
#include "platform/gui/mask.h"
#include "platform/gui/mesh_effect.h"
#include "platform/gui/raw_image.h"
#include "platform/gui/screen_points.h"

namespace parlour {

TypeList GuiTypes() {
  return kTypeList<RenderMode, Canvas, CanvasGroup, ScreenPoints, UiBehaviour, Graphic, MaskableGraphic, Image,
                   Image::Kind, Image::FillMethod, Image::FillOrigin, RawImage, Mask, RectMask, MeshEffect, Shadow,
                   Outline, GradientKey, ColorGradient>;
}

}  // namespace parlour
