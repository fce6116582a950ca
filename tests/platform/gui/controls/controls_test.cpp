/*
 * Drives the GUI controls of one JSON template with simulated pointer, key, wheel and text input,
 * and checks the values, events and pixels that follow. The fixture spawns the template as
 * "Canvas" and runs a Lua prelude, whose globals the test scripts share. The last test does
 * without the fixture: it runs the same template and prelude in a separate program under a virtual
 * X server, where xdotool supplies the input and printed words tell the test when to send the next
 * of it.
 */
#include <csignal>

#include "base/files.h"
#include "support/screen_test.h"
#include "support/test_app.h"

namespace parlour {
namespace {

std::string ControlsTemplate() { return ReadFile(SourcePath("tests/platform/gui/controls/Controls.template.json")); }

/// Gives the scroll view ten cells, which make its content 1000 high in a view of 400.
constexpr std::string_view kPrelude = R"(
  UI, Feed, Events = Engine.UI, Engine.InputFeed, Engine.EventSystems.EventSystem
  content = find "Scroll/View/Content"
  for _ = 2, 10 do Engine.SceneObject.Find("Cell"):Instantiate(content) end
  function record(event)
    local values = {}
    event:AddListener(function(value) values[#values + 1] = value == nil or value end)
    return values
  end
)";

class ControlsTest : public ScreenTest {
 protected:
  void SetUp() override {
    Spawn(ControlsTemplate()).SetName("Canvas");
    // The prelude assigns globals, so scripts run later still see content and record. record
    // stores true when an event brings no argument, because a nil would not lengthen the list and
    // #values would miss the event. A false is stored as it is.
    Lua(kPrelude);
    Step();
  }
};

TEST_F(ControlsTest, AButtonShowsItsStateAndIsClickedOnlyWhileUsable) {
  // The two clicks are the lift over the button and the Return key. The drag that ends 300 away
  // adds none, and neither does any input once the canvas group is not interactable. The tint is
  // read after a wait, since it takes time to change.
  LuaRoutine(R"(
    local button = find("Button", UI.Button)
    local clicks = record(button.onClick)
    drag(button, { 0, 0 }, 1, true)
    Routine.WaitSeconds(0.2)
    near(button.image.tint, { r = 0.78, a = 1 })
    lift()
    equal(Events.selected.name, "Button")
    press "Return"
    drag(button, { 0, 300 })
    equal(#clicks, 2)

    Engine.SceneObject.Find("Canvas"):AddComponent(Engine.CanvasGroup).interactable = false
    tap(button)
    press "Return"
    Routine.WaitSeconds(0.2)
    near(button.image.tint, { a = 0.5 })
    equal(#clicks, 2))");
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndTheKeysLeadFromOneToTheNext) {
  // East starts on, so the first tap on West gives one event to each. The second tap changes
  // nothing, as the group keeps one toggle on until allowSwitchOff is set. The last tap leaves
  // West selected, from where Right leads to Sound.
  LuaRoutine(R"(
    local east, west, sound = find("Toggles/East", UI.Toggle), find("Toggles/West", UI.Toggle), find("Toggles/Sound", UI.Toggle)
    local eastValues, westValues = record(east.onValueChanged), record(west.onValueChanged)
    tap(west)
    tap(west)
    equal({ eastValues, westValues, west.group.activeToggle }, { { false }, { true }, west })
    Routine.WaitSeconds(0.2)
    equal({ east.checkmark.tint.a, west.checkmark.tint.a }, { 0, 1 })
    west.group.allowSwitchOff = true
    tap(west)
    press "Right"
    press "Return"
    equal({ west.isOn, sound.isOn }, { false, true }))");
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndTheKeys) {
  // The slider runs from 10 to 70 over 600 units. Dragging by 100 adds 10 to the initial 25; the
  // grip 10 beside the handle's middle must not count, or the value would be 36. The fill is then
  // (35 - 10) / 60 * 600 = 250 wide. A tap in the middle gives 40, and Left takes off 1. Lowering
  // the maximum clamps the value and reports it, and a NaN becomes the minimum.
  LuaRoutine(R"(
    local slider = find("Slider", UI.Slider)
    local values = record(slider.onValueChanged)
    drag(pointOf(slider.handle) + Engine.Vector2(10, 0), { 100, 0 })
    near(slider.value, 35)
    near(slider.fill.size, { x = 250 })
    slider.wholeNumbers = true
    tap(slider)
    press "Left"
    equal(values[#values], 39)
    slider.direction = UI.TrackControl.Direction.RightToLeft
    drag(slider, { -1000, 0 })
    equal(slider.value, 70)
    slider.maxValue = 50
    equal(values[#values], 50)
    slider.value = 0 / 0
    equal(slider.value, 10))");
}

TEST_F(ControlsTest, AScrollViewTakesTheDragFromItsButtonsAndGlidesOn) {
  // The drag makes four moves of 15 upwards. The first only starts it, so the content follows for
  // 45 and then glides for one frame of 1/60 second. In a second of gliding the speed falls to
  // 0.135 of what it was, 67.5 here. The cell under the drag must not be clicked.
  LuaRoutine(R"(
    local view, cell = find("Scroll", UI.ScrollView), content:GetChild(0):GetComponent(UI.Button)
    local clicks, positions = record(cell.onClick), record(view.onValueChanged)
    Routine.WaitFrames(3)
    equal({ view.verticalNormalizedPosition, #positions }, { 1, 0 })
    drag(cell, { 40, 60 }, 4)
    near(content.anchoredPosition, { x = 0, y = 45 + view.velocity.y / 60 })
    view.velocity = { x = 0, y = 500 }
    Routine.WaitFrames(61)
    near(view.velocity.y, 500 * 0.135, 3)
    tap(view)
    equal({ view.velocity.y, #clicks }, { 0, 0 })
    equal(positions[#positions], view.normalizedPosition))");
}

TEST_F(ControlsTest, AScrollViewsEndsAreElasticClampedOrOpen) {
  // Of ten moves of -20 the first only starts the drag, which leaves -180. The elastic figure
  // equals 400 * (1 - 1 / (1 + 0.55 * 180 / 400)) = 79.36. Each pass goes back to the top first,
  // because pairs has no fixed order. Inertia is off so that only the spring can move the content
  // after the lift.
  LuaRoutine(R"(
    local view = find("Scroll", UI.ScrollView)
    view.inertia = false
    for kind, expected in pairs { Elastic = { -79.36, 0 }, Clamped = { 0, 0 }, Unrestricted = { -180, -180 } } do
      view.movementType, view.verticalNormalizedPosition = UI.ScrollView.MovementType[kind], 1
      drag(view, { 0, -200 }, 10, true)
      near(content.anchoredPosition.y, expected[1], 0.01)
      lift()
      Routine.WaitSeconds(1)
      near(content.anchoredPosition.y, expected[2])
    end)");
}

TEST_F(ControlsTest, AScrollViewSeenThroughACameraTakesADragPassedOnByACellThatGoes) {
  // An orthographic size of 1334 is half the visible height, so one pixel covers two canvas units.
  // Four of the five moves of 20 count, which gives 80 * 2 = 160. The trigger on the cell takes
  // the drag events, so its listeners hand them to the view. Destroying the cell in mid-drag must
  // not leave the view dragging.
  LuaRoutine(R"(
    local camera, canvas = Engine.SceneObject("Camera"):AddComponent(Engine.Camera), find("", Engine.Canvas)
    camera.orthographic, camera.orthographicSize = true, 1334
    camera.transform.position = { x = 375, y = 667, z = -100 }
    canvas.renderMode, canvas.camera = Engine.RenderMode.WorldSpace, camera

    local view, cell, Trigger = find("Scroll", UI.ScrollView), Engine.SceneObject.Find "Cell", Engine.EventSystems.EventTrigger
    view.inertia = false
    local trigger = cell:AddComponent(Trigger)
    for _, kind in ipairs { "BeginDrag", "Drag", "EndDrag" } do
      trigger:On(Trigger.Kind[kind]):AddListener(function(event) view["On" .. kind](view, event) end)
    end
    drag(cell, { 0, 100 }, 5, true)
    near(content.anchoredPosition.y, 160, 0.01)
    cell:DestroyNow()
    lift()
    assert(not view.isDragging))");
}

TEST_F(ControlsTest, AScrollViewAndItsScrollbarFollowEachOther) {
  // Three wheel notches scroll 120 of the 600 that are out of view, so the bar stands at 1 - 120 /
  // 600 = 0.8. The wheel counts where the mouse was when it turned, although the mouse moves on
  // before the input is handled. Removing the script listeners must not cut the bar's link to the
  // view. The handle has 240 to travel, so 24 is a tenth, or 60. A tap on the track pages by the
  // view's height of 400. One more cell makes the content 1200 high, and its end must be known
  // without a wait.
  LuaRoutine(R"(
    local view, bar = find("Scroll", UI.ScrollView), find("Scroll/Bar", UI.Scrollbar)
    Feed.MoveMouse(pointOf(view))
    Feed.TurnWheel { x = 0, y = -3 }
    Feed.MoveMouse { x = 1, y = 1 }
    awaitInput()
    near({ content.anchoredPosition.y, bar.value, bar.size }, { 120, 0.8, 0.4 })
    bar.onValueChanged:RemoveAllListeners()
    drag(bar.handle, { 0, -24 })
    near(content.anchoredPosition.y, 180, 0.01)
    tap(pointOf(bar) - Engine.Vector2(0, 190))
    near(content.anchoredPosition.y, 580, 0.01)

    Engine.SceneObject.Find("Cell"):Instantiate(content)
    view.verticalNormalizedPosition = 0
    near(content.anchoredPosition.y, 800)
    while content.childCount > 2 do Engine.SceneObject.Find("Cell"):DestroyNow() end
    Routine.WaitSeconds(1)
    near(content.anchoredPosition.y, 0)
    equal(Engine.SceneObject.Find "Bar", nil))");
}

TEST_F(ControlsTest, AnInputFieldIsEditedWithKeysClipboardAndInputMethod) {
  // The bytes \204\129 are a combining accent, which one Backspace removes together with its
  // letter. Composed text shows in the label but not in text, and Backspace then leaves the field
  // alone. Return on the selected field edits again with everything selected, so typing replaces
  // it; Escape restores the old text and counts as an end, not as a submit. A password shows one
  // star for each of its nine characters and cannot be copied. The listener destroys the field at
  // "a", so "b" must find nothing to edit.
  LuaRoutine(R"(
    local field = find("Name", UI.InputField)
    local ends, submits = record(field.onEndEdit), record(field.onSubmit)
    tap(field)
    typeText "one <b>e\204\129"
    press "Backspace"
    equal({ field.label.text, field.placeholder.enabled }, { "one <b>", false })
    press("LeftControl", "LeftShift", "Left")
    press("LeftControl", "X")
    press "Home"
    press("LeftControl", "V")
    Feed.Compose "ma"
    awaitInput()
    press "Backspace"
    equal({ field.text, field.label.text }, { "<b>one ", "<b>maone " })
    typeText "麻将"
    press "Return"
    equal({ ends, submits, field.isEditing }, { { "<b>麻将one " }, { "<b>麻将one " }, false })

    press "Return"
    typeText "other"
    equal(field.text, "other")
    press "Escape"
    equal({ #ends, #submits, field.text }, { 2, 1, "<b>麻将one " })

    field.contentType = UI.InputField.ContentType.Password
    field:BeginEditing()
    press("LeftControl", "C")
    equal({ field.label.text, Engine.Clipboard.text }, { "*********", "<b>" })
    field.onValueChanged:AddListener(function() Engine.SceneObject.Find("Name"):DestroyNow() end)
    Feed.TypeText "a"
    typeText "b"
    equal(ends[3], "a"))");
}

TEST_F(ControlsTest, AnInputFieldTakesOnlyWhatItsRulesAdmit) {
  // The newline is refused by every kind, as this field has one line. Integer and Decimal take a
  // minus only at the start, and EmailAddress takes one "@". The validator must override the
  // kind's rule, since pairs may end on any kind, even Pin. A refused "b" does not use up the
  // limit, which counts characters and not bytes.
  LuaRoutine(R"(
    local field = find("Name", UI.InputField)
    field:BeginEditing()
    local function entered(text)
      field.text = ""
      typeText(text)
      return field.text
    end
    for kind, expected in pairs { Standard = "-1.5.a@@_麻-", Integer = "-15", Decimal = "-1.5", Alphanumeric = "15a",
                                  Name = "a麻-", EmailAddress = "-1.5.a@_-", Pin = "15" } do
      field.contentType = UI.InputField.ContentType[kind]
      equal(entered "-1.5.a@@_麻\n-", expected)
    end
    field.characterLimit = 3
    field.onValidateInput = function(_, _, character) return character ~= "b" and character:upper() or nil end
    equal(entered "ab麻cd", "A麻C")
    field.readOnly = true
    press "Backspace"
    equal(field.text, "A麻C"))");
}

TEST_F(ControlsTest, AnInputFieldKeepsTheCaretInView) {
  // Held beyond the left edge, the pointer keeps scrolling until the caret is at 0, while the
  // anchor stays far behind. The note shows two lines at a time: the first Up reaches "c", still
  // in view, and the second scrolls by one line to the end of "b", position 3.
  LuaRoutine(R"(
    local name, note = find("Name", UI.InputField), find("Note", UI.InputField)
    tap(name)
    typeText("<" .. ("x"):rep(100) .. ">")
    assert(name.label.text:match "^x+>$" and name.label.preferredWidth <= 571)
    Routine.WaitSeconds(0.5)
    drag(name, { -370, 0 }, 5, true)
    Routine.WaitFrames(80)
    lift()
    assert(name.label.text:match "^<x+$" and name.caretPosition == 0 and name.anchorPosition > 50)

    tap(note)
    typeText "a\nb\nc"
    press "Return"
    typeText "d"
    equal({ name.isEditing, note.label.text }, { false, "c\nd" })
    press "Up"
    press "Up"
    equal({ note.label.text, note.caretPosition }, { "b\nc", 3 }))");
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesWithAChoiceOrWithout) {
  // The second list is opened and left with Escape, which reports no value. A tap outside closes
  // the list without reaching the button below it. Value 9 is clamped to the last option. Moved to
  // the lower end of the layout, the dropdown has to open its list upwards. Destroying it while
  // open must also remove what blocks the button.
  LuaRoutine(R"(
    local dropdown = find("Dropdown", UI.Dropdown)
    local values, clicks = record(dropdown.onValueChanged), record(find("Button", UI.Button).onClick)
    tap(dropdown)
    equal(find("Dropdown/List").size.y, 180)
    tap(find "Dropdown/List/Content/Item 2")
    equal({ values, dropdown.captionText.text, dropdown.isOpen }, { { 2 }, "斗地主", false })
    for _, key in ipairs { "Return", "Up", "Return", "Return", "Escape" } do press(key) end
    equal({ values, dropdown.isOpen }, { { 2, 1 }, false })
    tap(dropdown)
    tap(find "Button")
    equal({ #values, #clicks, dropdown.isOpen }, { 2, 0, false })

    dropdown:ClearOptions()
    dropdown:AddOptions { "a", UI.Dropdown.Option "b" }
    dropdown.value = 9
    equal(dropdown.captionText.text, "b")
    dropdown.transform:MoveToLast()
    find("", UI.LayoutGroup).spacing = 85
    Routine.WaitFrames(2)
    dropdown:Show()
    assert(pointOf(find "Dropdown/List").y > pointOf(dropdown).y)
    Engine.SceneObject.Find("Dropdown"):DestroyNow()
    tap(find "Button")
    equal(#clicks, 1)

    local bare = Engine.SceneObject.Find("Toggles"):AddComponent(UI.Dropdown)
    raises("has no template", bare.Show, bare))");
}

TEST_F(ControlsTest, TheSelectionAndAnOpenListAreDrawn) {
  // Seven characters are the three Chinese ones, the newline and "all", so the selection spans
  // both lines.
  LuaRoutine(R"(
    tap(find "Note")
    typeText "清一色\nall one suit"
    find("Note", UI.InputField):SelectText(0, 7)
    awaitInput())");
  SaveScreenshot("controls_editing");
  EXPECT_THAT(PixelAt(135, 900), IsColor("#b8d1ff"));
  EXPECT_THAT(PixelAt(500, 900), IsColor("#ffffff"));

  Tap(PointOf(*SceneObject::Find("Dropdown")));
  Step(10);
  SaveScreenshot("controls_open");
  // The tap on the dropdown ended the editing, so the selection's colour is gone here.
  EXPECT_THAT(PixelAt(135, 900), IsColor("#ffffff"));
  EXPECT_THAT(PixelAt(600, 696), IsColor("#b9e4d0"));
  EXPECT_THAT(PixelAt(600, 636), IsColor("#e6e9ee"));
}

TEST(RealWindowTest, TakesClicksAndTypingFromTheWindowSystem) {
  // Xvfb picks a free display and prints its number on standard output, which is why its error
  // output is dropped. With exec it takes the shell's place, so the SIGTERM at the end reaches the
  // server itself. -noreset keeps it from resetting whenever its last client leaves, as each
  // xdotool call does.
  Process server({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 750x1334x24 -nolisten tcp -noreset 2>/dev/null"});
  server.WaitForOutput("\n");
  const std::string display = "DISPLAY=:" + server.Output().substr(0, server.Output().find('\n'));

  // Each printed word tells the test that the next input may be sent. The final 80 is two wheel
  // notches of 40.
  const TestApp app(R"(Engine.Resources.Load("Controls"):Instantiate().name = "Canvas")" + std::string(kPrelude) + R"(
    local field, dropdown = find("Name", UI.InputField), find("Dropdown", UI.Dropdown)
    local function waitFor(condition)
      repeat Routine.WaitEndOfFrame() until condition()
    end
    waitFor(function() return Engine.Time.frameCount > 2 end)
    print "shown"
    waitFor(function() return field.isEditing end)
    print "editing"
    waitFor(function() return dropdown.value == 1 end)
    equal({ field.text, find("Toggles/West", UI.Toggle).isOn }, { "Hello, Parlour", true })
    near(content.anchoredPosition.y, 80))",
                    {{"Controls.template.json", ControlsTemplate()}});
  Process player(app.Command({}), {display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "XMODIFIERS="});
  const auto play = [&](const std::string& commands) { OutputOf({"env", display, "sh", "-c", commands}); };

  player.WaitForOutput("shown");
  // No window manager runs here to give the window the focus, so xdotool sets it, and --sync waits
  // until that is done. The clicks hit the West toggle and the name field; y counts from the top.
  play("xdotool search --name Parlour windowfocus --sync mousemove 297 188 click 1 mousemove 375 333 click 1");
  player.WaitForOutput("editing");
  // The surplus "r" gives BackSpace something to remove. Button 5 is the wheel turned down.
  play("xdotool type 'Hello, Parlourr' && xdotool key BackSpace mousemove 300 900 click 5 click 5");
  play("xdotool mousemove 375 569 click 1 mousemove 375 698 click 1");
  EXPECT_EQ(player.Wait(), 0) << player.Output();
  EXPECT_THAT(player.Output(), testing::HasSubstr("the script has ended"));
  ExpectNoProblems(player.Output());
  server.Signal(SIGTERM);
  server.Wait();
}

}  // namespace
}  // namespace parlour
