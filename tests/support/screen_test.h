#pragma once

#include "platform/device/window.h"
#include "platform/render/render_system.h"
#include "support/ui_test.h"

namespace parlour {

/// A world that draws for real, off screen.
class ScreenTest : public UiTest {
 protected:
  explicit ScreenTest(int width = 750, int height = 1334);
  ~ScreenTest() override;

  /// The scene as it is now; no frame need have run.
  Bitmap Screenshot() { return RenderSystem::ReadScreen(); }
  /// From the lower left. Each call draws the screen, so take a Screenshot to look at many.
  Color32 PixelAt(int x, int y) { return RenderSystem::ReadScreen({x, y, 1, 1}).At(0, 0); }
  /// Writes "<name>.png" into the folder that the variable PARLOUR_SCREENSHOTS names, when it is set.
  void SaveScreenshot(const std::string& name);

  Window window;
  RenderSystem renderSystem{world};
};

/// A colour as HTML writes it. Throws for a text that names none.
Color HtmlColor(std::string_view html);
/// Matches a Color32 whose channels are all within `tolerance` of a colour as HTML writes it.
testing::Matcher<Color32> IsColor(std::string_view html, int tolerance = 2);
void PrintTo(Color32 color, std::ostream* stream);

}  // namespace parlour
