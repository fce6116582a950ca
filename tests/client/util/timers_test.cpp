/*
 * Drives the two timer classes, Timer222 and SmartTimer, with a manual clock and compares the
 * order and frame of their callbacks. A callback made by note records its name and the frame
 * number; Run advances the frames and returns the record, emptying it for the next call.
 */
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TimersTest : public WorldTest {
 protected:
  TimersTest() {
    Spawn(R"({"components": [{"type": "SmartTimer"}]})");
    Lua(R"(
      timer, smart, calls = Timer222(), LuaBridge.SmartTimer.instance, {}
      Beats.update:AddListener(function() timer:OnUpdate() end)
      function note(name) return function() calls[#calls + 1] = name .. Engine.Time.frameCount end end
      function taken()
        local text = table.concat(calls, " ")
        calls = {}
        return text
      end
    )");
  }

  /// Frames of a quarter of a second, which floats add exactly.
  std::string Run(int frames) {
    for (int i = 0; i < frames; ++i) clock.Advance(0.25), world.Step();
    return Unbox<std::string>(Lua("return taken()"));
  }
};

TEST_F(TimersTest, EntriesFireWhenDueAndOnceAPass) {
  // A delay of 0 or a missing callback gives no entry. Later entries fire first, and one added
  // during a pass waits for the next. The loop fires once a frame although 25 of its intervals fit
  // into one, and the cancelled per-frame entry still gets one call.
  Lua(R"(
    equal({ timer:Timeout(0, print, false, false), timer:Timeout(1, nil, false, false) }, {})
    timer:Timeout(500, function() note "once" () timer:Timeout(1, note "added", false, false) end, false, false)
    loop = timer:Timeout(10, note "loop", true, false)
    timer:Timeout(1, note "cancelled", false, false):Cancel()
    timer:Timeout(1, nil, false, true, note "frame"):Cancel()
  )");
  EXPECT_EQ(Run(3), "frame1 loop1 loop2 once2 added3 loop3");
  // Neither a negative interval nor an update from within a callback makes an entry fire twice in
  // a pass, and an error does not end the loop.
  Lua("loop.Interval = -5; loop.Callback = function() note 'raises' () timer:OnUpdate() error 'in a timer' end");
  EXPECT_EQ(Run(2), "raises4 raises5");
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("in a timer"), HasSubstr("in a timer")));
  // The list may be emptied, or given a nil, while a pass is walking it.
  Lua("loop.Callback = function() timer.List:Clear() timer.List:Add(nil) end");
  Run(2);
  Lua("equal(#timer.List + #timer.updateList, 0)");
}

TEST_F(TimersTest, AnEventUpdatesAtItsIntervalAndEndsOnTime) {
  // At 1 and 2 seconds, 1.5 and 0.5 are left, and these round to the even 2 and 0. The end at 2.5
  // seconds brings a last update before the completion. An event whose update raises is dropped
  // after that one error.
  Lua(R"(
    smart:Subscribe(2.5, false, 0):SetIntervalTime(1, function(event) note(event.surplusTimeRound .. "left") () end):OnComplete(note "done")
    smart:Subscribe(-1, false, 0):OnComplete(note "atOnce")
    smart:Subscribe(1000, true, 0):OnComplete(note "past")
    smart:Subscribe(9, false, 0):OnComplete(note "now"):OnUpdate(note "update"):RunNow():Kill()
    smart:Subscribe(0.25, false, 0):OnUpdate(function() error "in an event" end):OnComplete(note "never")
  )");
  EXPECT_EQ(Run(12), "update0 atOnce1 past1 2left4 0left8 0left10 done10");
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("in an event")));
}

TEST_F(TimersTest, OnlyRealClocksRunAtTimeScaleZero) {
  // Clock 1 is due after 0.5 seconds, in frame 2. The difference of 1 second delays clock 2 to 1.5
  // seconds, frame 6.
  Lua(R"(
    Engine.Time.timeScale, smart.serverTimeDiff = 0, 1
    timer:Timeout(1, note "timer", false, false)
    for clock = 0, 2 do smart:Subscribe(0.5, false, clock):OnComplete(note(clock .. "at")) end
  )");
  EXPECT_EQ(Run(8), "1at2 2at6");
}

TEST_F(TimersTest, EventsAreKilledSingledAndReused) {
  // Single kills the other event with the same completion callback, which is the first; killing it
  // again inside its own OnKill does nothing.
  Lua(R"(
    local done = note "done"
    first = smart:Subscribe(1, false, 0):OnComplete(done):OnKill(function(event) note "killed" () event:Kill() end)
    smart:Subscribe(1, false, 0):OnComplete(note "other"):OnUpdate(function() end)
    smart:Kill(smart:Subscribe(1, false, 0):OnComplete(note "byId"):OnUpdate(print).id)
    smart:Subscribe(0.5, false, 0):OnComplete(done):Single()
    raises("not implemented", first.OnUpdate, first, "name")
  )");
  EXPECT_EQ(Run(4), "killed0 done2 other4");
  // The object is used again but gets a new id, the fifth.
  Lua("assert(smart:Subscribe(1, false, 0) == first and first.id == 5 and TimeUtil.GetTimestamp():find "
      "'^%d+%.?%d?%d?$')");
}

}  // namespace
}  // namespace parlour
