/*
 * Connects canvas rebuilding to two signals: in the frame's Rebuild phase the listeners of
 * CanvasesWillRender run first and the rebuild follows, while early drawing just rebuilds.
 */
#include "platform/gui/canvas_system.h"

#include "platform/gui/canvas.h"
#include "platform/gui/canvas_events.h"
#include "platform/render/render_system.h"
#include "platform/scene/world.h"

namespace parlour {

CanvasSystem::CanvasSystem(World& world)
    : _rebuilding(world.On(FramePhase::Rebuild).Connect([] {
        CanvasesWillRender().RaiseGuarded({});
        Canvas::RebuildNow();
      })),
      _drawingEarly(RenderSystem::DrawingEarly().Connect(&Canvas::RebuildNow)) {}

}  // namespace parlour
