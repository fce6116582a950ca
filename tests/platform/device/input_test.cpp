/*
 * Feeds the input system from scripts through InputFeed and from made-up SDL events, then checks
 * what Input reports frame by frame. Both ways queue changes, which InputSystem hands out as
 * frames pass, so a test has to step before it looks.
 */
#include "platform/device/input.h"

#include <SDL.h>

#include "platform/device/input_system.h"
#include "platform/device/screen.h"
#include "support/world_test.h"

namespace parlour {
namespace {

class InputTest : public WorldTest {
 protected:
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    window.Emit({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
  }

  // Declared before input, which is given its address: members are built in this order and
  // destroyed in reverse.
  Signal<const SDL_Event&> window;
  InputSystem input{world, &window};
};

TEST_F(InputTest, AQuickSwipeIsSpreadOverFramesAndTheMouseIsTouchZero) {
  // Both moves after the press merge into one frame, 10 to 50 with a delta of 40, but press and
  // release each get a frame of their own. The text was fed last and waits until the fourth.
  LuaRoutine(R"(
    local Feed, Input, Phase = Engine.InputFeed, Engine.Input, Engine.TouchPhase
    Feed.MoveMouse { x = 10, y = 20 }
    Feed.PressMouse()
    Feed.MoveMouse { x = 30, y = 20 }
    Feed.MoveMouse { x = 50, y = 20 }
    Feed.ReleaseMouse()
    Feed.TypeText "late"
    local seen = {}
    for frame = 1, 4 do
      Routine.WaitFrames()
      local touch = Input.touchCount > 0 and Input.GetTouch(0)
      seen[frame] = { touch and { touch.phase, touch.position.x, touch.delta.x }, Input.WasMousePressed(),
                      Input.IsMouseHeld(), Input.WasMouseReleased(), Input.typedText }
    end
    equal(seen, { { { Phase.Began, 10, 0 }, true, true, false, "" }, { { Phase.Moved, 50, 40 }, false, true, false, "" },
                  { { Phase.Ended, 50, 0 }, false, false, true, "" }, { false, false, false, false, "late" } })

    raises("GetTouch", Input.GetTouch, 0)
    raises("finite", Feed.MoveMouse, { x = 0 / 0, y = 0 })
    raises("PressMouse", Feed.PressMouse, 7))");
}

TEST_F(InputTest, FingersOfTheDeviceAreNumberedAndTheFirstIsTheMouse) {
  Finger(SDL_FINGERDOWN, 900, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 77, 1, 1);
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).id, 1);
  // SDL measures y from the top and Screen from the bottom, so 0.25 becomes 0.75.
  EXPECT_EQ(Input::MousePosition(), Screen::Size() * Vector2(0.5f, 0.75f));
  EXPECT_TRUE(Input::WasMousePressed());

  Finger(SDL_FINGERUP, 900, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 901, 0, 0);
  // Once finger 900 has gone, finger 77 moves up to index 0 but keeps id 1, and finger 901 takes
  // over the free id 0.
  Step(2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Resting);
  EXPECT_EQ(Input::GetTouch(1).id, 0);
}

TEST_F(InputTest, KeysRepeatWithoutBeingPressedAgainAndLosingTheFocusLetsGoOfEverything) {
  const SDL_Event back{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_AC_BACK}}};
  window.Emit(back);
  Step();
  EXPECT_TRUE(Input::WasKeyPressed(KeyCode::Escape));
  // No key-up came in between and the event's repeat flag is zero, so the key still being held is
  // what makes this a repeat. It counts as a keystroke, not as a press.
  window.Emit(back);
  Step();
  EXPECT_FALSE(Input::WasKeyPressed(KeyCode::Escape));
  EXPECT_EQ(Input::Keystrokes().size(), 1);

  Finger(SDL_FINGERDOWN, 5, 0, 0);
  window.Emit({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  Step(2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
  EXPECT_TRUE(Input::WasKeyReleased(KeyCode::Escape));
  EXPECT_TRUE(InputFeed::IsDrained());
}

}  // namespace
}  // namespace parlour
