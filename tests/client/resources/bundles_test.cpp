/*
 * Loads small bundle archives from a scratch folder through AssetBundleManager and checks
 * reference counts, dependencies, failures and asset look-ups. The fixture writes the manifest and
 * the archives first and then initializes the manager, which scripts reach as m. Each load adds a
 * reference to a record and each unload takes one away, so the tests pair them and compare the
 * counts at both ends. Where a load is given up, the C++ side also asks whether a bundle has
 * stayed open.
 */
#include "client/resources/asset_bundle_manager.h"
#include "platform/device/application.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Bundles : public WorldTest {
 protected:
  // The manifest has to be on disk before Initialize. In it a needs b and c, b needs c, and x and
  // y need each other. "damaged" is listed too, but its file is no archive. counts gives 0 both
  // for a missing record and for one without references.
  Bundles() {
    Application::SetFolders(folder.Path(), folder.Path());
    AssetBundleManager::New();
    Store("asset_bundle_manifest", {{"manifest.asset.json", R"({"type": "Engine.BundleManifest", "dependencies":
      {"a": ["b", "c"], "b": ["c"], "c": [], "x": ["y"], "y": ["x"], "damaged": []}})"}});
    for (const std::string name : {"a", "b", "c", "x", "y"}) Store(name, {{name + ".txt", name}});
    folder.Write("assetsdata/damaged", "no zip");
    Lua(R"(
      m = LuaBridge.AssetBundleManager.instance
      m:Initialize()
      function counts(...)
        local all = {}
        for i, path in ipairs { ... } do
          local record = m:GetLoadedAssetBundleDic()[path]
          all[i] = record and record.referencedCount or 0
        end
        return all
      end)");
  }

  // A second call with the same name replaces the archive, which tests use to change a bundle
  // before it is loaded.
  void Store(const std::string& name, const std::map<std::string, std::string>& files) {
    folder.Write("assetsdata/" + name, BundleArchive::Write(name, files));
  }

  ScratchFolder folder;
};

TEST_F(Bundles, AreCountedWithTheirDependenciesEvenInACycle) {
  // c stands at 2 because a and b both need it, while x and y end at 1 each although they form a
  // cycle. The second load of a returns the same record and adds a reference, so a has to be
  // unloaded twice. GetAsset finds "c" through a only when its second argument lets it search the
  // dependencies.
  Lua(R"(
    local a, x = m:LoadAssetBundle "a", m:LoadAssetBundle "x"
    equal(counts("a", "b", "c", "x", "y"), { 1, 1, 2, 1, 1 })
    equal({ a:GetAsset("c", true).name, a:GetAsset("c", false) }, { "c" })
    equal(m:LoadAssetBundle "a", a)
    m:UnLoadLoadedAssetBundle(a, true, false)
    assert(m:AssetBundlesIsLoadedOnly { "z", "a" })
    m:UnLoadLoadedAssetBundle(a, true, false)
    m:UnLoadLoadedAssetBundle(x, true, false)
    equal(counts("a", "b", "c", "x", "y"), { 0, 0, 0, 0, 0 })
    assert(m:AssetBundleIsLoadedOnly "a" and not m:AssetBundleIsLoaded "a")
    m:Reset(true)
    raises("manifest", m.LoadAssetBundle, m, "a"))");
}

TEST_F(Bundles, ADamagedFileOrAWrongCrcLeavesARecordWithoutABundle) {
  // The table has two keys but one value: c is checked against 1 and fails, while x has nothing to
  // be checked against and loads. A failed load still gives a record that counts as loaded, only
  // without a bundle, so callers have to test assetBundle. With the manifest check on, a bundle
  // the manifest does not list gives nil.
  Store("crc", {{"crc.asset.json", R"({"type": "AssetBundleCRCTable", "keys": ["c", "x"], "values": [1]})"}});
  Lua(R"(
    local failed = {}
    m.onEventFn = function(event, path) table.insert(failed, event .. " " .. path) end
    m.loadAssetBundleNeedCRC = m:LoadCRCTable("crc", "crc")
    for _, path in ipairs { "damaged", "c" } do
      local record = m:LoadAssetBundle(path)
      assert(record.isLoaded and not record.assetBundle and not record:GetAsset(path, true))
    end
    assert(m:LoadAssetBundle "x".assetBundle)
    equal(failed, { "LoadFromFileError damaged", "LoadFromFileError c" })
    m.loadAssetBundleCheckInManifest = true
    m:Initialize()
    equal(m:LoadAssetBundle "crc", nil))");
  EXPECT_THAT(log.TakeProblems(), Contains(HasSubstr(" Error:damaged")));
}

TEST_F(Bundles, ARunningLoadIsFinishedByASynchronousRequestAndGivenUpByARelease) {
  // Two asynchronous requests and one direct load make three references to a, but its dependencies
  // are counted only once for the record: b stays at 1 and c at 2. count is handed over three
  // times, so the loop also waits for the report of x, which was released before it finished.
  LuaRoutine(R"(
    local calls = 0
    local function count() calls = calls + 1 end
    local a = m:LoadAssetBundleAsync("a", "a", count)
    equal({ m:LoadAssetBundleAsync("a", nil, count), calls }, { a, 1 })
    assert(not a.isLoaded and m:LoadAssetBundle "a" == a and a:IsLoadedAll() and a:GetAsset("c", true))
    equal(counts("a", "b", "c"), { 3, 1, 2 })
    for _ = 1, 3 do m:UnLoadLoadedAssetBundle(a, true, false) end
    equal(counts("a", "b", "c"), { 0, 0, 0 })

    local x = m:LoadAssetBundleAsync("x", "x", count)
    m:UnLoadLoadedAssetBundle(x, true, false)
    while calls < 3 do Routine.WaitFrames() end
    equal(x.assetBundle, nil))");
  EXPECT_FALSE(AssetBundle::FindOpen("x") || AssetBundle::FindOpen("y"));
}

TEST_F(Bundles, AnAsynchronousRecordTakesItsBundleOnlyOnceAllThatItDependsOnIsLoaded) {
  // A large dependency is still being read when the record's own small file is in.
  std::string noise(8 << 20, '\0');
  // Scatters the byte values so that they compress badly and the archive stays large. The first
  // four are 0, 187, 119 and 51.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
  Store("b", {{"b.txt", "b"}, {"noise.bytes", noise}});
  LuaRoutine(R"(
    local done = false
    local a = m:LoadAssetBundleAsync("a", nil, function() done = true end)
    while not done do
      assert(not a.assetBundle and not a:GetAsset("a", false), "a bundle before its dependencies")
      Routine.WaitFrames()
    end
    assert(a:IsLoadedAll() and a:GetAsset("a", false) and a:GetAsset("b", true))
    m:UnLoadLoadedAssetBundle(a, true, false)

    -- Released while it waits, it closes the bundle that it would have taken.
    a = m:LoadAssetBundleAsync("a", nil, nil)
    repeat Routine.WaitFrames() until a.isLoaded
    m:UnLoadLoadedAssetBundle(a, true, false)
    repeat Routine.WaitFrames() until not m:GetLoadedAssetBundleDic()["b"])");
  EXPECT_FALSE(AssetBundle::FindOpen("a"));
}

TEST_F(Bundles, KeepTheFirstOfTwoSpritesOfOneName) {
  // The twins differ in x, 0 against 1, which shows which one was kept. "last" comes after the
  // duplicate and has no rect, and must still be found.
  Store("c", {{"atlas.png", Bitmap(4, 1).EncodePng()}, {"atlas.png.json", R"({"sprites": [
    {"name": "twin", "rect": [0, 0, 1, 1]}, {"name": "twin", "rect": [1, 0, 1, 1]}, {"name": "last"}]})"}});
  const auto record = AssetBundleManager::instance().LoadAssetBundle("c");
  EXPECT_EQ(record->GetAsset<Sprite>("twin")->GetRect().x, 0);
  EXPECT_TRUE(record->GetAsset<Sprite>("last"));
}

TEST_F(Bundles, TypedLookUpsKeepToTheirTypeAndOnlyFreshOnesComeLater) {
  Store("t", {{"tex.png", Bitmap(2, 2).EncodePng()}, {"note.txt", "n"}});
  // The order matters: the plain look-up of "tex" caches it, while the failed one for "note" must
  // not, as "note" is still fresh later. A cached asset is reported within the call and a fresh
  // one in a later frame. A wrong type or a missing name is never reported.
  LuaRoutine(R"(
    local t = m:LoadAssetBundle "t"
    equal({ t:GetAsset("note", false, Engine.Texture2D), t:GetAsset("tex", false).name }, { nil, "tex" })
    equal(t:GetAsset("tex", false, Engine.TextAsset), nil)
    local got = {}
    local function note(label) return function(asset) got[#got + 1] = label .. " " .. asset.name end end
    t:GetAssetAsync("tex", false, note "cached", Engine.Texture2D)
    t:GetAssetAsync("tex", false, note "cached as text", Engine.TextAsset)
    t:GetAssetAsync("note", false, note "fresh", Engine.TextAsset)
    t:GetAssetAsync("note", false, note "fresh as texture", Engine.Texture2D)
    t:GetAssetAsync("none", false, note "missing", Engine.TextAsset)
    equal(got, { "cached tex" })
    Routine.WaitFrames(2)
    equal(got, { "cached tex", "fresh note" })
    equal({ m:AssetBundlesIsLoadedOnly(nil), m:AssetBundlesIsLoadedOnly {} }, { false, false }))");
  // Only the first look-up loaded an asset of another type; the cached one gives none silently.
  EXPECT_THAT(log.TakeProblems(),
              testing::ElementsAre(HasSubstr("【Engine.Texture2D】类型与资源的类型【Engine.TextAsset】")));
}

}  // namespace
}  // namespace parlour
