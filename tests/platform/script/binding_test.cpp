/*
 * Runs Lua chunks against a C++ component and checks that both sides agree on what happened. Seat
 * declares its members to the type catalogue, and BindingTest puts one live Seat into the Lua
 * global "seat", so a script's write can be checked from C++ and a C++ call can run a script's
 * function. Checks inside a chunk use helpers such as equal and raises, while C++ expectations
 * afterwards look at the same object, the reference count or the log. Step moves the world on by
 * frames, and some work, such as letting go of a dropped Lua function, happens there, so the place
 * of each Step matters.
 */
#include <thread>

#include "base/ordered_map.h"
#include "platform/meta/type_catalog.h"
#include "platform/script/script_client.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace parlour {

// Dots is 4 although it comes second, so a script that reads 4 has been given the enumerator's
// value and not its position.
enum class Suit { Bamboo, Dots = 4 };
PARLOUR_ENUM(Suit, "Test.Seat.Suit", {"Bamboo", Bamboo}, {"Dots", Dots});

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Seat : public ScriptComponent {
  PARLOUR_CLASS(Seat, ScriptComponent, "Test.Seat") {
    // Flags decide what scripts see: hidden lacks kScript and is therefore no member to them,
    // while changed can be read but not assigned. Each form of Kind returns a word that tells
    // which one ran. Divide returns a pair, which reaches Lua as two results, and its b defaults
    // to 2.
    type.Field("score", &Seat::score, kScript)
        .Field("id", &Seat::id, kScript)
        .Field("mask", &Seat::mask, kScript)
        .Field("suit", &Seat::suit, kScript)
        .Field("note", &Seat::note, kScript)
        .Field("tiles", &Seat::tiles, kScript)
        .Field("counts", &Seat::counts, kScript)
        .Field("anything", &Seat::anything, kScript)
        .Field("ask", &Seat::ask, kScript)
        .Field("changed", &Seat::changed, kScript | kReadOnly)
        .Field("hidden", &Seat::hidden, kSaved)
        .StaticField("round", &round)
        .Field("weight", &Seat::weight, kScript)
        .Method("Ask", [](Seat& self, int tile) { return self.ask(tile, self); })
        .Method("Lean", &Seat::Lean)
        .Static("Half", [](double number) { return number / 2; })
        .Static("Kind", [](int) { return "int"; })
        .Static("Kind", [](float) { return "float"; })
        .Static("Kind", [](const std::string&) { return "text"; })
        .Static("Kind", [](Vector2) { return "vector2"; })
        .Static("Kind", [](Vector3) { return "vector3"; })
        .Static("Kind", [](Component&) { return "component"; })
        .Static("Kind", [](Transform&) { return "transform"; })
        .Static("Kind", [](int, bool) { return "two"; })
        .Static(
            "Divide", [](int a, int b) { return std::pair(a / b, a % b); }, Defaults(2))
        .Static("Size", [](ByteView bytes) { return bytes.size(); });
  }

  double Lean(double by, float times) {
    // Lua's 0/0 is a number, so it passes the argument check and only this line stops it. The
    // script sees the text behind the prefix "Test.Seat.Lean: ".
    if (std::isnan(by)) throw Error("leans by no number");
    // Returns the new total. Starting from 0.25, Lean(1, 2) gives 2.25 and Lean(1, 0.5) then gives
    // 2.75. These are exact in binary, so tests may compare them with equality.
    return weight += by * times;
  }

  // Shared by all seats and kept for the life of the process, so a value that one test writes is
  // still there for the next test in the same run.
  static inline int round = 1;
  double weight = 0;
  int score = 0;
  int64_t id = 0;
  uint64_t mask = 0;
  Suit suit = Suit::Bamboo;
  std::optional<std::string> note;
  std::vector<int> tiles;
  OrderedMap<std::string, int> counts;
  Value anything;
  Callback<bool(int, Seat&)> ask;
  // Made together with the seat, so listeners can be added without a null check. Scripts cannot
  // replace the event, which keeps its listeners attached to the one that C++ invokes.
  Ref<IntEvent> changed = New<IntEvent>();
  int hidden = 0;
};

class BindingTest : public WorldTest {
 protected:
  BindingTest() {
    // The seat member is initialised before this body runs, so there is already an object to box.
    // The types go into the catalogue before a script first asks for the global.
    TypeCatalog::Add(kTypeList<Suit, Seat>);
    Scripts().SetGlobal("seat", Box(*seat));
  }

  Ref<Seat> seat = &SceneObject::Create("East").AddComponent<Seat>();
};

TEST_F(BindingTest, FieldsAndMethodsReachTheObjectAndItsBases) {
  // The score is cut from 7.9 to 7, and the enumerator arrives as 4. Divide(7, 4) gives 1 and 3,
  // while Divide(7) takes the default 2 and gives 3 and 1. A surplus nil argument to Lean is
  // accepted, whereas a surplus value is an error in the mistakes test below.
  Lua(R"(
    seat.score, seat.suit, seat.note, Test.Seat.round = 7.9, Test.Seat.Suit.Dots, "hi", 3
    equal({ seat.score, seat.suit, seat.note, seat.round, seat.name }, { 7, 4, "hi", 3, "East" })
    seat.note = nil
    equal({ Test.Seat.Divide(7, 4) }, { 1, 3 })
    equal({ Test.Seat.Divide(7) }, { 3, 1 })
    assert(rawequal(seat, seat.sceneObject:GetComponent(Test.Seat)) and seat == seat:GetComponent "Test.Seat")
    equal(tostring(seat), [[East (Test.Seat)]])
    equal(Engine.SceneObject("Made").name, Engine.SceneObject.New("Made").name)
    seat.weight = 0.25
    equal({ seat:Lean(1, 2), seat:Lean(1, 0.5, nil), seat.weight, Test.Seat.Half(3) }, { 2.25, 2.75, 2.75, 1.5 })
  )");
  EXPECT_EQ(seat->score, 7);
  EXPECT_EQ(seat->weight, 2.75);
  // Assigning nil empties the optional, which is different from storing an empty string.
  EXPECT_EQ(seat->note, std::nullopt);
}

TEST_F(BindingTest, OverloadsAreChosenByCountAndType) {
  // The order of registration does not decide: seat.transform fits both Component& and Transform&,
  // and the more derived form wins although it was added later. A whole number picks int, 1.5
  // picks float, and "1" stays text. A table with x and y becomes a Vector2, and one that has z as
  // well becomes a Vector3.
  Lua(R"(
    for kind, arguments in pairs {
      int = { 1 }, float = { 1.5 }, text = { "1" }, vector2 = { { x = 1, y = 2 } }, vector3 = { Engine.Vector3.one },
      component = { seat }, transform = { seat.transform }, two = { 1, true },
    } do equal(Test.Seat.Kind(unpack(arguments)), kind) end
    equal(Test.Seat.Kind { x = 1, y = 2, z = 3 }, "vector3")
  )");
}

TEST(ParameterNamesTest, NameEachParameterAndEachParameterOfACallback) {
  // Each case is a list of names and a part of the expected error, or null where the list is
  // accepted. The method has two parameters, and so does its callback, whose own names may be left
  // out.
  const std::pair<std::string_view, const char*> cases[] = {
      {"code, done(succeeded, text)", nullptr},
      {"code, done", nullptr},
      {"code", "names 1 parameters of 2"},
      {"code, done(succeeded)", "names 1 parameters of 2"},
      {"code(first), done", "code is not a callback"},
      {"code, done(succeeded, text", "leaves a bracket open"},
      {"code), done", "closes a bracket"},
      {"code, , done", "without a name"},
  };
  for (const auto& [names, mistake] : cases) {
    // A fresh builder for each case keeps the method at index 0 and carries nothing over from a
    // list that was refused.
    TypeBuilder<Seat, ScriptComponent> type;
    type.Static("Ask", [](const std::string&, Callback<void(bool, const std::string&)>) {});
    if (!mistake) {
      type.Names(names);
      EXPECT_EQ(type.Result().methods[0].overloads[0].parameterNames, names);
    } else {
      EXPECT_THAT(ErrorOf([&] { type.Names(names); }), HasSubstr(mistake)) << names;
    }
  }
}

TEST(ParameterNamesTest, NameTheParametersOfTheCallbackThatAFieldHolds) {
  TypeBuilder<Seat, ScriptComponent> type;
  // Names applies to the member added last, here the callback field, so it has to follow directly
  // after it.
  type.Field("ask", &Seat::ask, kScript).Names("tile, from");
  EXPECT_EQ(type.Result().fields[0].callbackNames, "tile, from");
  EXPECT_THAT(ErrorOf([&] { type.Names("tile"); }), HasSubstr("ask: \"tile\" names 1 parameters of 2"));
  // The callback is found inside the vectors of the map, and the single name is checked against
  // its one parameter.
  type.Property("asks", [](Seat&) { return OrderedMap<int, std::vector<Callback<void(int)>>>(); }).Names("tile");
  EXPECT_EQ(type.Result().fields[1].callbackNames, "tile");
  type.Field("tiles", &Seat::tiles, kScript);
  EXPECT_THAT(ErrorOf([&] { type.Names("tile"); }), HasSubstr("tiles: \"tile\" names a callback, but the field"));
}

TEST_F(BindingTest, MistakesAreErrorsThatNameClassAndMember) {
  // The raw string needs the delimiter "lua" because chunks such as "seat.Ask(1)" contain a
  // bracket followed by a quote, which would end a plain one. Each key is run as a chunk, and its
  // value must be part of the error. 2^31 is one above the largest int. Calling with a dot instead
  // of a colon passes the first argument as the object, hence "called on number".
  Lua(R"lua(
    eachRaises {
      ["return seat.nothing"] = 'Test.Seat has no member "nothing"',
      ["return seat.hidden"] = 'Test.Seat has no member "hidden"',
      ["Test.Seat.nothing = 1"] = 'Test.Seat has no member "nothing"',
      ["seat.changed = nil"] = "Test.Seat.changed cannot be written",
      ["seat.score = 'many'"] = "Test.Seat.score: argument 1: expected integer, got string",
      ["seat.score = 2^31"] = "is outside -2147483648 to 2147483647",
      ["seat.score = 0/0"] = "Test.Seat.score",
      ["seat.tiles = { 1, {} }"] = "element 2: expected integer, got table",
      ["seat.Ask(1)"] = "Test.Seat.Ask: called on number",
      ["seat.Ask(io.stdout, 1)"] = "Test.Seat.Ask: called on",
      ["seat.Ask(seat.transform, 1)"] = "Test.Seat.Ask: called on Engine.Transform",
      ["seat:Ask(1, 2)"] = "Test.Seat.Ask: takes 1 arguments, got 2",
      ["seat.Lean(1, 2)"] = "Test.Seat.Lean: called on number",
      ["seat.Lean(io.stdout, 1, 2)"] = "Test.Seat.Lean: called on",
      ["seat:Lean(1)"] = "Test.Seat.Lean: argument 2: expected number, got nil",
      ["seat:Lean('many', 1)"] = "Test.Seat.Lean: argument 1: expected number, got string",
      ["seat:Lean(1, 2, 3)"] = "Test.Seat.Lean: takes 2 arguments, got 3",
      ["seat:Lean(0/0, 1)"] = "Test.Seat.Lean: leans by no number",
      ["seat.weight = {}"] = "Test.Seat.weight: argument 1: expected number, got table",
      ["Test.Seat.Half()"] = "Test.Seat.Half: argument 1: expected number, got nil",
      ["Test.Seat.Divide('a', {})"] = "Test.Seat.Divide: argument 1: expected integer, got string",
      ["Test.Seat.Kind(true)"] = "Test.Seat.Kind: no form takes (boolean)",
      ["Test.Seat()"] = "Test.Seat has no constructor",
      ["seat:GetComponent 'Nothing'"] = 'there is no class "Nothing"',
      ["seat.transform.position = { x = 1 }"] = "expected Engine.Vector3, got table",
      ["return Engine.Vector2.one.z"] = 'Engine.Vector2 has no member "z"',
    }
  )lua");
  // The leading line break moves the statement to the second line, so the prefix shows that an
  // error carries the chunk's name and the right line.
  EXPECT_THAT(ErrorOf([&] { Lua("\nseat.score = {}"); }), testing::StartsWith("test:2: Test.Seat.score"));
}

// Each of these reached past the binding: a call site's upvalue swapped for another userdata, a host object's
// finaliser stripped, raw memory read, a native library, a command or made-up bytecode run.
TEST_F(BindingTest, ScriptsCannotReachPastTheHost) {
  // The removed functions fail as calls on a missing field, while require itself runs and finds no
  // module. string.dump yields bytecode, which both loaders refuse by returning nil and a message
  // instead of raising. The metatable reads as the class name, so a script gets a string and not
  // the table. Traceback and getinfo still work.
  Lua(R"lua(
    eachRaises {
      ["debug.setupvalue(Engine.SceneObject.Find, 1, seat)"] = "attempt to call field 'setupvalue'",
      ["debug.setmetatable(seat, nil)"] = "attempt to call field 'setmetatable'",
      ["debug.getregistry()"] = "attempt to call field 'getregistry'",
      ["require 'ffi'"] = "module 'ffi' not found",
      ["package.loadlib('libc.so.6', 'system')"] = "attempt to call field 'loadlib'",
      ["os.execute 'true'"] = "attempt to call field 'execute'",
      ["io.popen 'true'"] = "attempt to call field 'popen'",
    }
    for _, compile in ipairs { load, loadstring } do
      local chunk, message = compile(string.dump(function() end))
      equal(chunk, nil)
      assert(message:find "wrong mode", message)
    end
    equal(getmetatable(seat), "Test.Seat")
    assert(debug.traceback("here"):find "here\nstack traceback:")
    equal(debug.getinfo(1, "S").what, "main")
  )lua");
}

TEST_F(BindingTest, ADestroyedObjectIsAnError) {
  // Both names are globals because the later chunks have to find them. tiles is a view into the
  // seat's vector, so it has to fail along with its owner.
  Lua("tiles, transform = seat.tiles, seat.transform; seat.sceneObject:DestroyNow()");
  // The first round runs in the frame of the destruction and the second one after a Step, so the
  // errors must hold both at once and later.
  for (int i = 0; i < 2; ++i, Step()) {
    Lua(R"(
      raises("destroyed", function() return seat.score end)
      raises("destroyed", function() return seat:Lean(1, 1) end)
      raises("destroyed", function() return #tiles end)
      raises("destroyed", function() Engine.SceneObject().transform:SetParent(transform) end)
      equal(Engine.Object.IsAlive(seat), false)
    )");
  }
}

// A table with weak keys still holds a userdata that has been finalised, until the next collection.
TEST_F(BindingTest, AFinalisedUserdataNoLongerStandsForItsObject) {
  // The inner block ends the only strong reference before the collection. Counting to exactly 1
  // proves that the loop met the finalised userdata; with an empty table the raises check would
  // pass without having run.
  Lua(R"(
    local held = setmetatable({}, { __mode = "k" })
    do
      local object = Engine.SceneObject("Kept")
      held[object] = object.name
    end
    collectgarbage()
    local left = 0
    for object in pairs(held) do
      left = left + 1
      raises("called on", function() return object.name end)
    end
    equal(left, 1)
  )");
}

TEST_F(BindingTest, SixtyFourBitIntegersAreExact) {
  // -2^53 is exact as a double and comes back as a plain number. 9007199254740993 is 2^53 + 1,
  // which no double can hold, so it has to travel as a 64-bit integer. An unsigned field refuses
  // -1 instead of wrapping it to the largest value.
  Lua(R"(
    seat.id = -2^53
    equal(type(seat.id), "number")
    seat.id, seat.mask = 9007199254740993LL, 0xFFFFFFFFFFFFFFFFULL
    equal({ tostring(seat.id), tostring(seat.mask) }, { "9007199254740993LL", "18446744073709551615ULL" })
    raises("outside", function() seat.mask = -1LL end)
  )");
  EXPECT_EQ(seat->id, 9007199254740993);
}

TEST_F(BindingTest, VectorsAreValuesAndTransformsCanBecomeRectangles) {
  // Reading localPosition gives a copy: after position.x = 0 the transform still has length 5,
  // from 3 and 4. The sum is twice (0, 4, 0) less (0, 2, 0), which is (0, 6, 0). The transform
  // variable was taken before RectTransform was added, yet it then offers the rectangle's members
  // and has kept its position.
  Lua(R"(
    local transform = seat.transform
    transform.localPosition = { x = 3, y = 4 }
    local position = transform.localPosition
    position.x = 0
    equal(transform.localPosition.length, 5)
    assert(2 * position + -Engine.Vector3(0, 2, 0) == Engine.Vector3(0, 6, 0))
    assert(Engine.Rect(0, 0, 2, 2):Contains { x = 1, y = 1 })
    raises("no member", function() return transform.sizeDelta end)
    seat.sceneObject:AddComponent(Engine.RectTransform)
    equal(tostring(transform.anchoredPosition), [[(3, 4)]])
  )");
}

TEST_F(BindingTest, CollectionsAndBytesAreLive) {
  // Indexes start at 0. The list goes from 5, 6 to 5, 6, 7, then 4, 6, 7, and Remove(6) leaves 4,
  // 7; Remove(9) finds nothing and returns false. A missing key such as north reads as nil, but an
  // index past the end raises. Byte lengths count embedded zeros, so "a\0" has size 2.
  Lua(R"(
    seat.tiles = { 5, 6 }
    local tiles, counts = seat.tiles, seat.counts
    tiles:Add(7)
    tiles[0] = 4
    equal({ tiles:Remove(6), tiles:Remove(9), #tiles, tiles.Count, tiles[1] }, { true, false, 2, 2, 7 })
    assert(rawequal(tiles, seat.tiles))
    raises("out of range", function() return tiles[2] end)
    counts.west = 1
    counts:Add("east", 2)
    equal({ counts.Keys:ToTable(), counts:ToTable(), counts.north }, { { "west", "east" }, { west = 1, east = 2 } })

    local bytes = Standard.Bytes "a\0c"
    bytes[1] = 98
    equal({ #bytes, bytes.Length, bytes[0], tostring(bytes) }, { 3, 3, 97, "abc" })
    equal({ Test.Seat.Size(bytes), Test.Seat.Size "a\0" }, { 3, 2 })
    raises("out of range", function() bytes[3] = 0 end)
  )");
  EXPECT_THAT(seat->tiles, ElementsAre(4, 7));
}

TEST_F(BindingTest, ALuaValueComesBackAsItselfAndIsLetGo) {
  // Releases may wait for a frame, so a Step comes before each count. Otherwise one left over from
  // earlier could blur the comparison.
  Step();
  const size_t references = Scripts().ReferenceCount();
  // Each value replaces the one before it in the field, so a reference that was not let go would
  // show in the count. The last value is the seat itself, which is still stored when the count is
  // taken.
  Lua(R"(
    for _, value in ipairs { {}, print, coroutine.create(print), io.stdout, Engine.Vector2.one, Test.Seat, "a\0", 1.5, seat } do
      seat.anything = value
      collectgarbage()
      assert(rawequal(seat.anything, value), tostring(value))
    end
  )");
  Step();
  EXPECT_EQ(Scripts().ReferenceCount(), references);
}

TEST_F(BindingTest, ErrorsCrossCallbacksInBothDirections) {
  // The second function calls Ask from within ask without end, and the nesting limit turns that
  // into an error. The third one's error passes from Lua through the C++ method and back to the
  // calling script.
  Lua(R"(
    seat.ask = function(tile, asker) return tile == 3 and asker == seat end
    equal({ seat:Ask(3), seat:Ask(4) }, { true, false })
    seat.ask = function() return seat:Ask(1) end
    raises("nested more than", seat.Ask, seat, 1)
    seat.ask = function() error "no such tile" end
    raises("no such tile", seat.Ask, seat, 1)
  )");
  // The field still holds the failing function. Called straight from C++, it throws a C++
  // exception.
  EXPECT_THROW(seat->ask(1, *seat), ScriptError);
}

TEST_F(BindingTest, EventsSurviveTheirListeners) {
  Scripts().AddCallbackFactory("Test", "Listener");
  // During Invoke(1) the first listener removes dropped, which therefore does not run, and adds
  // late, which has to wait for the next call. During Invoke(2) it removes late before its turn
  // and adds it again, so late does not run then either. The bound method is removed through a
  // second Listener built from the same function and owner, so the two must compare equal. Only
  // "owner1" is heard.
  Lua(R"(
    local heard, owner = {}, { name = "owner" }
    local function method(self, value) heard[#heard + 1] = self.name .. value end
    local function late() heard[#heard + 1] = "late" end
    local function dropped() error "was removed" end
    seat.changed:AddListener(function()
      seat.changed:RemoveListener(dropped)
      seat.changed:RemoveListener(late)
      seat.changed:AddListener(late)
    end)
    seat.changed:AddListener(dropped)
    seat.changed:AddListener(Test.Listener(method, owner))
    seat.changed:Invoke(1)
    seat.changed:RemoveListener(Test.Listener(method, owner))
    seat.changed:Invoke(2)
    equal(heard, { "owner1" })
  )");
}

TEST_F(BindingTest, ACallbackMayDestroyItsObjectAndCloseItsState) {
  Lua(R"(
    seat.changed:AddListener(function()
      Engine.SceneObject.Find "Scripts":DestroyNow()
      print "still running"
    end)
    seat.changed:AddListener(function() error "outlived its state" end)
    seat.ask = function() return true end
    function OnApplicationQuit() print "quit" end
  )");
  // A copy taken beforehand, so that a callback outlives the Lua state it came from.
  auto ask = seat->ask;
  seat->changed->Invoke(1);
  // "quit" comes first because destroying the object runs OnApplicationQuit before DestroyNow
  // returns to the listener. The listener then finishes, and the second one is skipped.
  EXPECT_THAT(log.TakeMessages(), ElementsAre("quit", "still running"));
  Step();
  EXPECT_FALSE(ask);
  // With its state gone, the callback counts as empty, and calling it returns false instead of
  // failing.
  EXPECT_FALSE(ask(1, *seat));
}

TEST_F(BindingTest, AFunctionDroppedOnAWorkerIsReleasedOnTheMainThread) {
  Lua("seat.ask = function() end");
  Step();
  const size_t references = Scripts().ReferenceCount();
  // The exchange empties the field, so the thread's function object holds the reference, and join
  // makes sure that the thread has ended before the count is read.
  std::thread([ask = std::exchange(seat->ask, nullptr)] {}).join();
  // The count has not moved yet, since the release waits for the main thread's next Step.
  EXPECT_EQ(Scripts().ReferenceCount(), references);
  Step();
  EXPECT_EQ(Scripts().ReferenceCount(), references - 1);
}

TEST_F(BindingTest, PreloadedClassesAppearOnFirstRequire) {
  Scripts().AddPreloadedClass(TypeOf<Seat>(), "Late.Module");
  // The module is required by its class name, but the class then also appears under the namespace
  // given above. Late stays nil until that happens.
  Lua(R"(
    equal(Late, nil)
    assert(require "Test.Seat" == Late.Module.Seat and require "Test.Seat" == Test.Seat)
  )");
}

TEST_F(BindingTest, ModulesComeFromFoldersOrBundles) {
  const ScratchFolder folder;
  folder.Write("game/hall.lua", "return 'from the folder'");
  folder.Write("broken.lua", "\nreturn return");
  Scripts().AddSearchFolder(folder.Path());
  Lua(R"(
    equal({ require "game.hall", dofile "game/hall.lua" }, { "from the folder", "from the folder" })
    raises("broken.lua:2:", require, "broken")
    raises("/game/none.lua'", require, "game/none")
  )");

  ScriptFileLoader& loader = ScriptFileLoader::Instance();
  loader.AddBundle("lua_game", *OpenBundle("scripts", {{"game/club.lua", "return 'from the bundle'"}}));
  loader.packaged = true;
  Lua("equal(require 'game/club', 'from the bundle')");
  // The loader is one instance for the whole process, so a flag left on would change how later
  // tests find their modules.
  loader.packaged = false;
}

TEST_F(BindingTest, BeatsAndRoutinesFollowTheFrames) {
  // Each entry starts with the frame in which it was noted. A listener removes itself before it
  // raises, so it runs once and logs one problem, and the next listener of the same beat still
  // runs. The first routine ends its first wait in frame 1, two frames later notes in 3, and its
  // 0.05 seconds are over in 6, where the routine that waits for it goes on as well. The stopped
  // routine adds nothing.
  Lua(R"(
    steps = {}
    local function note(text) steps[#steps + 1] = Engine.Time.frameCount .. text end
    local function once(beat, text)
      local function listener() note(text) beat:RemoveListener(listener) error "logged" end
      beat:AddListener(listener)
    end
    once(Beats.lateUpdate, " late")
    once(Beats.update, " update")
    once(Beats.update, " next listener")
    once(Beats.fixedUpdate, " fixed")
    local first = Routine.Start(function(text)
      Routine.WaitEndOfFrame() note(text)
      Routine.WaitFrames(2) note " frames"
      Routine.WaitSeconds(0.05) note " seconds"
    end, " end")
    Routine.Start(function() Routine.Wait(first) note " joined" end)
    Routine.Start(function() Routine.WaitFrames() note " stopped" end):Stop()
  )");
  // Runs on past the last expected entry, so a listener or routine that should have ended would
  // still show up.
  Step(8);
  Lua(R"(equal(steps, { "1 update", "1 next listener", "1 late", "1 end", "2 fixed", "3 frames", "6 seconds", "6 joined" }))");
  EXPECT_THAT(log.TakeProblems(), testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("logged"))));
}

}  // namespace
}  // namespace parlour
