/*
 * Checks which events the event system sends to which object, and in what order, for touches,
 * mouse, keys and selection. The fixture builds two neighbouring images whose triggers write name
 * and kind of each event into one log. A test feeds input, lets it be handled, and compares the
 * text from take(), which also empties the log for the next check. The last test works in C++
 * instead, with handlers that destroy their object and then throw.
 */
#include "platform/gui/events/event_trigger.h"
#include "support/ui_test.h"

namespace parlour {
namespace {

/// "A" and "B" lie side by side, and log what their triggers get; take() gives the log.
class EventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    // Icon lies on A and has no trigger of its own, so what hits it must be passed up to A.
    SpawnCanvas(R"(
      {"name": "A", "transform": {"anchoredPosition": [-100, 0]},
       "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.EventSystems.EventTrigger"}],
       "children": [{"name": "Icon", "components": [{"type": "Engine.UI.Image"}]}]},
      {"name": "B", "transform": {"anchoredPosition": [100, 0]},
       "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.EventSystems.EventTrigger"}]})");
    // Trigger and heard are local to this script and live on in the global functions on and take,
    // through which the tests reach them. UpdateSelected is left out of the sixteen kinds, so it
    // never shows up in a log.
    Lua(R"(
      Feed, Events = Engine.InputFeed, Engine.EventSystems.EventSystem
      local Trigger, heard = Engine.EventSystems.EventTrigger, {}
      function on(name, kind, listener) find(name, Trigger):On(Trigger.Kind[kind]):AddListener(listener) end
      for kind in ([[PointerEnter PointerExit PointerDown PointerUp PointerClick PotentialDrag BeginDrag Drag EndDrag
                     Drop Scroll Select Deselect Move Submit Cancel]]):gmatch "%a+" do
        for _, name in ipairs { "A", "B" } do on(name, kind, function() heard[#heard + 1] = name .. kind end) end
      end
      function take()
        local log = table.concat(heard, " ")
        heard = {}
        return log
      end)");
    Step();
  }
};

TEST_F(EventSystemTest, GesturesSendTheirEventsInOrder) {
  // A drag of 9 is still a click, while one of 200 gives up the click and drops on B. The exit and
  // enter come before the drag begins, and Drop comes before EndDrag. An interrupted drag gets its
  // PointerUp and EndDrag at once, with no click or drop, and the later lift adds nothing.
  // Disabling the events comes last in the list because nothing enables them again.
  LuaRoutine(R"(
    local press = "APointerEnter APointerDown APotentialDrag "
    drag(find "A", { 9, 0 })
    equal(take(), press .. "APointerUp APointerClick APointerExit")
    drag(find "A", { 200, 0 }, 1)
    equal(take(), press .. "APointerExit BPointerEnter ABeginDrag ADrag APointerUp BDrop AEndDrag BPointerExit")

    for _, interrupt in ipairs { Feed.Cancel, function() Events.enabled = false end } do
      drag(find "A", { 20, 0 }, 1, true)
      interrupt()
      lift()
      equal(take(), press .. "ABeginDrag ADrag APointerUp AEndDrag APointerExit")
    end)");
}

TEST_F(EventSystemTest, TheMouseHoversScrollsAndCountsItsClicks) {
  // All presses are fed before any is handled, so the count must come from the order of input. It
  // rises for the same button and starts again at 1 for another. The event names Icon as what was
  // hit, although A handles it.
  LuaRoutine(R"(
    local clicks = {}
    on("A", "PointerClick", function(event) clicks[#clicks + 1] = { event.button, event.clickCount, event.hitObject.name } end)
    Feed.MoveMouse(pointOf(find "A"))
    Feed.TurnWheel { x = 0, y = 1 }
    awaitInput()
    equal({ take(), Events.IsPointerOverObject() }, { "APointerEnter AScroll", true })
    for _, button in ipairs { 0, 0, 1 } do
      Feed.PressMouse(button)
      Feed.ReleaseMouse(button)
    end
    awaitInput()
    equal(clicks, { { 0, 1, "Icon" }, { 0, 2, "Icon" }, { 1, 1, "Icon" } })
    take()
    Feed.LeaveWindow()
    awaitInput()
    equal(take(), "APointerExit"))");
}

TEST_F(EventSystemTest, FingersAreTrackedApartAndKeysGoToTheSelectedObject) {
  // The tap on A uses another finger than the one resting on B, which must not be released by it.
  // The tap at { 1, 1 } hits nothing and so clears the selection; a nil there leaves the first
  // table with one entry, like the expected one.
  LuaRoutine(R"(
    Feed.PlaceFinger(3, pointOf(find "B"))
    tap(find "A")
    assert(not take():find "BPointerUp")
    Feed.LiftFinger(3)
    awaitInput()
    equal(take(), "BPointerUp BPointerClick BPointerExit")

    Events.selected = Engine.SceneObject.Find "A"
    press("Left", "Return", "Escape")
    tap { 1, 1 }
    equal({ take(), Events.selected }, { "ASelect AMove ASubmit ACancel ADeselect" }))");
}

TEST_F(EventSystemTest, HitsComeInDrawingOrderFromCanvasesThatHaveARaycaster) {
  // Icon is drawn over its parent and so comes first. With a canvas of its own it no longer counts
  // for the outer raycaster, and needs one itself. No frame passes in between, so each change must
  // take effect at once.
  Lua(R"(
    local function hits()
      local names = {}
      for i, object in ipairs(Events.ObjectsAt(pointOf(find "A")):ToTable()) do names[i] = object.name end
      return names
    end
    equal(hits(), { "Icon", "A" })
    local icon = Engine.SceneObject.Find "Icon"
    icon:AddComponent(Engine.Canvas)
    equal(hits(), { "A" })
    icon:AddComponent(Engine.UI.GraphicRaycaster)
    equal(hits(), { "Icon", "A" }))");
}

TEST_F(EventSystemTest, AnyHandlerMayDestroyItsOwnObjectOrFail) {
  SceneObject& original = *SceneObject::Find("A");
  const Vector2 point = PointOf(original);
  // The point is taken before the original is switched off. Only the copy can then be hit there,
  // and it has to be switched on, as it is copied from an inactive object.
  original.SetActive(false);
  for (int kind = 0; kind <= static_cast<int>(EventTrigger::Kind::UpdateSelected); ++kind) {
    const Ref<SceneObject> copy = &original.Instantiate(original.GetTransform().Parent());
    copy->SetActive(true);
    auto& trigger = *copy->GetComponent<EventTrigger>();
    trigger.On(static_cast<EventTrigger::Kind>(kind)).AddListener([copy](EventData&) {
      // Destroying comes before throwing, so the event system gets the error from a handler whose
      // object is already gone.
      copy->DestroyNow();
      throw Error("failed");
    });
    // This one sequence has to bring about every kind in the loop's range: selecting, dragging,
    // the wheel, leaving the window, and a tap elsewhere that deselects. A kind added to the range
    // needs a step here that sends it.
    EventSystem::SetSelected(copy.Get());
    Drag(point, {30, 0});
    InputFeed::MoveMouse(point);
    InputFeed::TurnWheel({0, 1});
    AwaitInput();
    InputFeed::LeaveWindow();
    Tap({1, 1});
    EXPECT_FALSE(copy) << kind;
    // Exactly one failure means that the handler ran once and that its error was logged rather
    // than thrown on to the caller.
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre("failed")) << kind;
  }
}

}  // namespace
}  // namespace parlour
