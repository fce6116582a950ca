/*
 * Checks how templates and bundles load, copy, fail, wait and unload, using JSON strings packed in
 * memory or in scratch files. Panel and Link give the loader several kinds of field to fill, and
 * kHall joins them in one small tree. The fixture registers Panel and opens the bundle "common"
 * before each test, because kHall takes its rules asset from there. Some tests also compare
 * Object::Count or the problem log afterwards, so leftovers and unexpected messages fail them as
 * well as wrong values.
 */
#include "base/digest.h"
#include "platform/assets/text_asset.h"
#include "platform/assets/unused_assets.h"
#include "platform/meta/type_catalog.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Link : public Object {
  PARLOUR_CLASS(Link, Object, "Test.Link") {
    type.Field("to", &Link::to, kSaved | kScript).Field("tint", &Link::tint, kSaved | kScript);
  }

  Ref<SceneObject> to;
  Color tint;
};

class Panel : public ScriptComponent {
  PARLOUR_CLASS(Panel, ScriptComponent, "Test.Panel") {
    // The flags are part of what is tested: peerScoreAtWake lacks kSaved, so a template that sets
    // it is rejected, and Double is kWiredOnly, so an event can call it while a script gets "no
    // member".
    type.Field("links", &Panel::links, kSaved | kScript)
        .Field("peer", &Panel::peer, kSaved | kScript)
        .Field("rules", &Panel::rules, kSaved | kScript)
        .Field("score", &Panel::score, kSaved | kScript)
        .Field("onScore", &Panel::onScore, kSaved | kScript)
        .Field("peerScoreAtWake", &Panel::peerScoreAtWake, kScript)
        .Method(
            "Double", [](Panel& self) { self.score *= 2; }, kWiredOnly);
  }

  // Copies the peer's score at this very moment, so the 3 expected from kHall shows that
  // references and saved fields are filled in before Wake runs. Without a peer the result is -1,
  // which differs from the initial 0.
  void Wake() override { peerScoreAtWake = peer ? peer->score : -1; }

  std::vector<Ref<Link>> links;
  Ref<Panel> peer;
  Ref<TextAsset> rules;
  int score = 0;
  int peerScoreAtWake = 0;
  Ref<IntEvent> onScore = New<IntEvent>();
};

// Node paths count from the root of the template, not from the node that holds the field, so
// East's empty peer means the root's panel. The listeners of onScore run in order: Invoke(4) sets
// East's score to 4, doubles it to 8, then switches Seats off.
constexpr const char* kHall = R"({"layer": "UI", "components": [{
    "type": "Test.Panel", "peer": "Seats/East", "rules": {"bundle": "common", "asset": "rules"},
    "links": [{"to": "Seats", "tint": "#ff000080"}, {"to": ""}],
    "onScore": [{"target": {"node": "Seats/East", "component": "Test.Panel"}, "method": "score"},
                {"target": {"node": "Seats/East", "component": "Test.Panel"}, "method": "Double"},
                {"target": "Seats", "method": "SetActive", "argument": false}]}],
  "children": [{"name": "Seats", "children": [
    {"name": "East", "components": [{"type": "Test.Panel", "score": 3, "peer": ""}]}]}]})";

class AssetsTest : public WorldTest {
 protected:
  AssetsTest() { TypeCatalog::Add(kTypeList<Panel>); }

  Ref<AssetBundle> OpenHall() { return OpenBundle("hall", {{"views/Hall.template.json", kHall}}); }

  // The text starts with a UTF-8 byte order mark, which the tests expect to be gone from the
  // loaded asset.
  const Ref<AssetBundle> common = OpenBundle("common", {{"text/rules.txt", "\xEF\xBB\xBFrules"}});
};

TEST_F(AssetsTest, ACopyRefersToItselfAndSharesAssets) {
  Scripts().SetGlobal("bundle", Box(OpenHall()));
  // References within the tree must lead to objects of the newest copy, while rules stays one
  // shared asset. Seats names no layer and takes 5 from its parent, and the tint's alpha of hex 80
  // is 128 / 255, about 0.502. East copied on its own still refers to the old panel, which lies
  // outside the copied part.
  Lua(R"(
    local template = bundle:LoadAsset "Hall"
    assert(template == bundle:LoadAsset("views/Hall.template.json", Engine.SceneObject) and not template.activeInHierarchy)
    equal({ bundle:LoadAsset("Hall", Engine.TextAsset), bundle:LoadAsset "hall" }, {})
    local first = template:Instantiate()
    local copy = first:Instantiate(first.transform)
    local panel, seats = copy:GetComponent(Test.Panel), copy.transform:Find "Seats".sceneObject
    assert(panel.links[0].to == seats and panel.links[1].to == copy and panel.peer.peer == panel)
    assert(panel.rules == template:GetComponent(Test.Panel).rules and panel.links[0] ~= first:GetComponent(Test.Panel).links[0])
    equal({ copy.name, seats.layer, panel.rules.text, panel.peerScoreAtWake }, { "Hall", 5, "rules", 3 })
    near(panel.links[0].tint, { r = 1, a = 0.502 })

    local east = panel.peer.sceneObject:Instantiate():GetComponent(Test.Panel)
    assert(east.peer == panel)
    raises("no member", function() east:Double() end)
    panel.onScore:Invoke(4)
    equal({ panel.peer.score, seats.active, first:GetComponent(Test.Panel).peer.score }, { 8, false, 3 })
  )");
}

TEST_F(AssetsTest, AMistakeNamesItsFileNodeAndFieldAndLeavesNothing) {
  // Doubled braces are fmt's escape for single ones. The rest lands in a child A of the template
  // X, which is why the messages speak of node "X/A".
  const auto inChild = [](std::string_view rest) {
    return fmt::format(R"({{"children": [{{"name": "A", {}}}]}})", rest);
  };
  const auto inPanel = [&](std::string_view fields) {
    return inChild(fmt::format(R"("components": [{{"type": "Test.Panel", {}}}])", fields));
  };
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"name\": }", "bad/X.template.json: not valid JSON at line 2"},
      {std::string(100'000, '['), "nested more than"},
      {"[]", "expected an object"},
      {inChild(R"("colour": 1)"), R"(node "X/A": a node has no "colour")"},
      {inChild(R"("layer": 32)"), "a layer must be"},
      {inChild(R"("children": 1)"), "must be an array"},
      {inChild(R"("transform": {"pivot": [1]})"), R"(node "X/A": transform: field "pivot": Engine.Vector2 lacks y)"},
      {inChild(R"("components": [{"type": "Nothing"}])"), R"(there is no class "Nothing")"},
      {inChild(R"("components": [{"type": "Engine.TextAsset"}])"), "is not an Engine.Component"},
      {inPanel(R"("score": "high")"), R"(node "X/A", Test.Panel: field "score": expected integer, got string)"},
      {inPanel(R"("peerScoreAtWake": 1)"), "has no saved field"},
      {inPanel(R"("links": [{"to": "B"}])"), R"(field "links": element 0: field "to": there is no node "B")"},
      {inPanel(R"("peer": "")"), "has no Test.Panel"},
      {inPanel(R"("rules": {"bundle": "gone", "asset": "a"})"), R"(the bundle "gone" is not loaded)"},
      {inPanel(R"("rules": {"asset": "X"})"), R"(has no Engine.TextAsset "X")"},
      {inPanel(R"("onScore": [{"target": "", "method": "Fly"}])"), R"(has no method "Fly")"},
      {inPanel(R"("onScore": [{"target": "", "method": "SetActive", "argument": 1}])"), "does not take number"},
  };
  Step();
  // Counted after a step, as at the end, so that both counts see the world in the same state.
  const size_t objects = Object::Count();
  for (const auto& [json, expected] : cases) {
    const auto bundle = OpenBundle("bad", {{"X.template.json", json}});
    EXPECT_THAT(ErrorOf([&] { bundle->LoadAsset("X"); }), HasSubstr(expected));
    // Unload(false) leaves loaded assets alive, so a half-built template would still show in the
    // final count; Unload(true) could hide it.
    bundle->Unload(false);
  }
  Step();
  EXPECT_EQ(Object::Count(), objects);
}

TEST_F(AssetsTest, ADamagedBundleIsAnErrorAndNeverWrongContent) {
  const std::string content(500, 'r');
  const std::string whole = BundleArchive::Write("b", {{"rules.txt", content}});
  // Returns the error message, or an empty string if reading worked. The comparison sits inside,
  // so content that is read without an error is still checked.
  const auto read = [&](std::string bytes, uint32_t crc) {
    return ErrorOf([&] { EXPECT_EQ(BundleArchive(std::move(bytes), crc).Read("rules.txt"), content); });
  };
  EXPECT_EQ(read(whole, Crc32(whole)), "");
  EXPECT_THAT(read(whole, 1), HasSubstr("CRC"));
  for (size_t i = 0; i < whole.size(); ++i) {
    // Each shorter prefix, from zero bytes up to one byte less than the whole, has to be refused.
    EXPECT_NE(read(whole.substr(0, i), 0), "");
    std::string damaged = whole;
    damaged[i] ^= 0x55;
    // The message is dropped because either outcome is allowed: an error, or the right content if
    // the changed byte did not matter. The expectation within read catches the third, wrong
    // content without an error.
    read(damaged, 0);
  }

  const ScratchFolder folder;
  const std::string huge = folder.Write("huge", "");
  // Stretches the empty file to one byte past the limit without having to write that much data.
  ASSERT_EQ(truncate(huge.c_str(), BundleArchive::kMaxSize + 1), 0);
  EXPECT_FALSE(AssetBundle::LoadFromFile(huge));
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("too large")));
}

TEST_F(AssetsTest, LoadsCanBeAwaited) {
  const ScratchFolder folder;
  Scripts().SetGlobal("path", Box(folder.Write("hall", BundleArchive::Write("hall", {{"Hall.template.json", kHall}}))));
  // The load named late is still under way when the bundle is unloaded, and has to finish with nil
  // instead of leaving its waiter hanging. It logs nothing: the one problem expected below comes
  // from the path that does not exist.
  LuaRoutine(R"(
    local load = Engine.AssetBundle.LoadFromFileAsync(path)
    equal(load.isDone, false)
    local bundle = Routine.Wait(load).bundle
    equal(Routine.Wait(bundle:LoadAssetAsync "Hall").asset.name, "Hall")
    local late = bundle:LoadAssetAsync "Hall"
    bundle:Unload(true)
    equal(Routine.Wait(late).asset, nil)
    equal(Routine.Wait(Engine.AssetBundle.LoadFromFileAsync(path .. "x")).bundle, nil)
  )");
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("cannot load the bundle")));
}

TEST_F(AssetsTest, UnloadingDestroysLoadedAssetsOrLeavesThemToTheirUsers) {
  Step();
  const size_t objects = Object::Count();
  auto bundle = OpenHall();
  auto hall = bundle->LoadAsset<SceneObject>("Hall");
  // This reference to East's panel is all that holds the template once hall is cleared. Through
  // its peer it must keep the root's panel alive, and through that the text from the other bundle.
  Ref<Panel> part = hall->GetComponent<Panel>()->peer;
  hall = nullptr;
  bundle->Unload(false);
  UnloadUnusedAssets();
  Step();
  EXPECT_EQ(part->peer->rules->Text(), "rules");

  part = nullptr;
  UnloadUnusedAssets();
  Step();
  EXPECT_EQ(Object::Count(), objects);

  bundle = OpenHall();
  hall = bundle->LoadAsset<SceneObject>("Hall");
  // An instance is not an asset of the bundle, so it outlives Unload(true), but its reference to
  // the destroyed rules reads as empty.
  const Ref copy = &hall->Instantiate();
  bundle->Unload(true);
  common->Unload(true);
  EXPECT_FALSE(hall);
  EXPECT_FALSE(copy->GetComponent<Panel>()->rules);
}

}  // namespace
}  // namespace parlour
