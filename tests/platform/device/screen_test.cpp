/*
 * Checks turning the screen, the sleep and low memory links to SDL, and the announcements around
 * drawing, on a small portrait screen of 40 by 80.
 */
#include "support/screen_test.h"

#include <SDL.h>

namespace parlour {
namespace {

class DeviceScreenTest : public ScreenTest {
 protected:
  DeviceScreenTest() : ScreenTest(40, 80) {}
};

TEST_F(DeviceScreenTest, TheScreenTurnsAndIsDrawnToItsNewEdges) {
  Spawn(R"({"components": [{"type": "Engine.Canvas"}, {"type": "Engine.UI.RawImage", "color": "#00ff00"}]})");
  Step();
  Lua("Engine.Screen.orientation = Engine.ScreenOrientation.Landscape");
  Step();
  Lua("equal({ Engine.Screen.width, Engine.Screen.height }, { 80, 40 })");
  // The far corner of the turned screen, a column that the 40 pixel wide one does not have, so a
  // picture still laid out for the old size would miss it.
  EXPECT_THAT(PixelAt(79, 39), IsColor("#00ff00"));
  Lua("Engine.Screen.orientation = Engine.ScreenOrientation.Portrait");
  Step();
  EXPECT_THAT(PixelAt(39, 79), IsColor("#00ff00"));
}

TEST_F(DeviceScreenTest, TheSystemHearsOfSleepAndScriptsOfLowMemory) {
  Lua(R"(Engine.Screen.sleepTimeout = Engine.SleepTimeout.Never
    Engine.Application.onLowMemory:AddListener(function() warned = true end)
    Engine.Application.RequestAdvertisingId(function(...) answer = { ... } end))");
  // Sent through SDL's own queue, which copies the event, and picked up during the steps below.
  SDL_Event event{.type = SDL_APP_LOWMEMORY};
  SDL_PushEvent(&event);
  Step(2);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  Lua(R"(assert(warned)
    equal(answer, { "", false, "the device has no advertising id" })
    Engine.Screen.sleepTimeout = Engine.SleepTimeout.SystemDefault)");
  Step();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(DeviceScreenTest, DrawingIsAnnouncedAndItsListenersMayDrawAndDestroy) {
  Spawn(R"({"name": "Eye", "components": [{"type": "Engine.Camera"}]})");
  // The first frame records three entries, and the Render call inside the listener adds none, or
  // it would announce itself without end. In the second frame "before" is the fifth entry, so the
  // camera is destroyed there and no "after" may follow.
  Lua(R"(heard = {}
    Engine.Canvas.onWillRender:AddListener(function() table.insert(heard, "canvases") end)
    Engine.Camera.onAfterDraw:AddListener(function(camera) table.insert(heard, "after " .. camera.name) end)
    Engine.Camera.onBeforeDraw:AddListener(function(camera)
      table.insert(heard, "before")
      camera:Render()
      if #heard > 3 then camera.sceneObject:DestroyNow() end
    end))");
  Step(2);
  Lua(R"(equal(heard, { "canvases", "before", "after Eye", "canvases", "before" }))");
}

}  // namespace
}  // namespace parlour
