/*
 * Keeps the surface's size in two file-wide ints, which Width and Height read and the surface's
 * owner overwrites through SetSize; until its first call they read 750 by 1334.
 */
#include "platform/device/screen.h"

#include "platform/device/screen_settings.h"

namespace parlour {
namespace {

int screenWidth = 750;
int screenHeight = 1334;

}  // namespace

void Screen::Describe(TypeBuilder<Screen>& type) {
  type.StaticProperty("width", &Width)
      .StaticProperty("height", &Height)
      .StaticField("orientation", &ScreenSettings::orientation)
      .StaticField("sleepTimeout", &ScreenSettings::sleepTimeout);
}

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
  screenWidth = width;
  screenHeight = height;
}

}  // namespace parlour
