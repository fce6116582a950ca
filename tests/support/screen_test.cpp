/*
 * Supports tests that look at drawn pixels: a fixture with a window and renderer, and a matcher
 * that compares colours with a tolerance. IsColor parses the HTML text at once, so a bad one
 * throws before anything is compared.
 */
#include "support/screen_test.h"

#include "platform/device/screen.h"

namespace parlour {
namespace {

// The largest difference of the four channels decides, alpha included. With tolerance 2, a red of
// 12 matches 10, and 13 does not.
MATCHER_P2(IsNear, color, tolerance, "is about #" + ToHtmlColor(color.ToColor())) {
  return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                   std::abs(arg.a - color.a)}) <= tolerance;
}

}  // namespace

ScreenTest::ScreenTest(int width, int height) : window("Test", width, height, true) {}

// The tests without a window that run next in this process expect the usual size.
ScreenTest::~ScreenTest() { Screen::SetSize(750, 1334); }

void ScreenTest::SaveScreenshot(const std::string& name) {
  if (const char* folder = std::getenv("PARLOUR_SCREENSHOTS")) {
    RenderSystem::SaveScreen(fmt::format("{}/{}.png", folder, name));
  }
}

Color HtmlColor(std::string_view html) {
  const std::optional<Color> color = ParseHtmlColor(html);
  if (!color) throw Error("{} is no colour", html);
  return *color;
}

testing::Matcher<Color32> IsColor(std::string_view html, int tolerance) {
  return IsNear(Color32::From(HtmlColor(html)), tolerance);
}

// GoogleTest finds this by its name and prints colours with it when a match fails.
void PrintTo(Color32 color, std::ostream* stream) { *stream << '#' << ToHtmlColor(color.ToColor()); }

}  // namespace parlour
