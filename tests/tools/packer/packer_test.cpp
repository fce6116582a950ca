/*
 * Packs small source folders and checks the store, the application folder and the messages that
 * result. The fixture writes sources that pack without error, and each test adds what it is about.
 * Tests call Pack directly to see the error's text or the warnings, and run the built parlour_pack
 * where the exit code, the printed output or the environment counts. Output goes to other folders
 * of the same scratch folder, so nothing outlasts a test.
 */
#include "packer/packer.h"

#include <filesystem>

#include "base/bytes.h"
#include "base/digest.h"
#include "base/files.h"
#include "client/host/core/content_layout.h"
#include "packer/file_tree.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/device/build_settings.h"
#include "platform/meta/type_catalog.h"
#include "platform/render/bitmap.h"
#include "platform/web/http.h"
#include "support/loopback_server.h"
#include "support/test_app.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds one saved reference, which makes the bundle it lies in depend on another. The type is
// registered in this process alone, so tests that run parlour_pack must keep it out of their
// sources.
class Holder : public Component {
  PARLOUR_CLASS(Holder, Component, "Test.Holder") { type.Field("held", &Holder::held, kSaved); }
  Ref<SceneObject> held;
};

class PackerTest : public WorldTest {
 protected:
  PackerTest() {
    TypeCatalog::Add(kTypeList<Holder>);
    folder.Write("source/app/settings.json", "{}");
    // The packaged script and the store's script share a path but not their content, so a test can
    // tell which one it has read.
    folder.Write("source/app/lua/init/main.lua", "return 'packaged'");
    folder.Write("source/store/lua/init/main.lua", "return 1");
    folder.Write("source/store/bundles/base.bytes/Dot.template.json", R"({"children": [{"name": "Pip"}]})");
  }
  // The build settings are shared by the whole process and must not reach the next test.
  ~PackerTest() override { BuildSettings::Clear(); }

  // A template whose Holder refers to an asset of another bundle.
  static std::string Holding(std::string_view bundle, std::string_view asset) {
    return fmt::format(R"({{"components": [{{"type": "Test.Holder", "held": {{"bundle": "{}", "asset": "{}"}}}}]}})",
                       bundle, asset);
  }
  std::string Stored(std::string_view bundle) const {
    return folder / fmt::format("out/store/{}{}", kBundleFolder, bundle);
  }

  const ScratchFolder folder;
};

TEST_F(PackerTest, TheStoreHasItsListAndItsManifest) {
  folder.Write("source/store/bundles/common.bytes/Tile.template.json", Holding("base.bytes", "Dot"));
  // Hall names only common.bytes, and common.bytes names base.bytes, so finding both below shows
  // that dependencies are followed further than one step.
  folder.Write("source/store/bundles/hall/views.bytes/Hall.template.json", Holding("common.bytes", "Tile"));
  Pack(folder / "source", folder / "out");

  const auto manifest = AssetBundle::LoadFromFile(Stored(kManifestBundle))->LoadAsset<BundleManifest>("manifest");
  EXPECT_THAT(manifest->AllDependencies("hall/views.bytes"), ElementsAre("common.bytes", "base.bytes"));
  // An entry is the path, the MD5 in hex and the size, joined by "#"; "return 1" has 8 bytes.
  // EndsWith also shows that this entry is the last and that no line break follows it.
  EXPECT_THAT(ReadFile(folder / "out/store/version.txt"),
              testing::EndsWith("\n/lua/init/main.lua#" + ToHex(Digest(DigestKind::Md5, "return 1")) + "#8"));

  const BundleArchive scripts(
      ReadFile(folder / "out/app/assets/Android/AssetDataBytes/AssetBundle/lua/lua_init.bytes"));
  std::string source = scripts.Read("assets/temp/lua/init/main.lua.bytes");
  // The script is stored encoded. Without this check, the comparison after decoding could not show
  // that any encoding took place.
  EXPECT_NE(source, "return 'packaged'");
  Substitute(source, ScriptDecodeTable());
  EXPECT_EQ(source, "return 'packaged'");
}

TEST_F(PackerTest, TheSameSourcesGiveTheSameBytes) {
  // The second output folder already holds a store. Packing must accept it and clear the stale
  // file, or the two trees would differ.
  folder.Write("second/store/version.txt", "");
  folder.Write("second/store/stale", "");
  EXPECT_EQ(Process({ProgramPath("parlour_pack"), folder / "source", folder / "first"}, {"TZ=UTC"}).Wait(), 0);
  // In POSIX notation CST-8 is eight hours ahead of UTC, so a local time written into the output
  // would show up as a difference.
  EXPECT_EQ(Process({ProgramPath("parlour_pack"), folder / "source", folder / "second"}, {"TZ=CST-8"}).Wait(), 0);
  // EXPECT_TRUE instead of EXPECT_EQ keeps a failure from printing the bytes of both trees.
  EXPECT_TRUE(ReadTree(folder / "first") == ReadTree(folder / "second"));
}

TEST_F(PackerTest, AMistakeIsReportedWithItsPlaceAndWritesNothing) {
  // Each case is a path below "source", its content and a part of the message expected. In bad.lua
  // the stray "end" follows a line break, hence the 2 in its place; cut.png is the first 60 bytes
  // of a valid image.
  const std::array<std::string, 3> cases[] = {
      {"store/bundles/a.bytes/A.template.json", Holding("base.bytes", "Dash"),
       R"(a.bytes/A.template.json: node "A", Test.Holder: field "held": the bundle base.bytes has no)"},
      {"store/lua/bad.lua", "\nend", "store: lua/bad.lua:2:"},
      {"store/bundles/loose.txt", "x", "is in no bundle"},
      {"store/empty", "", "is empty"},
      {"store/bundles/a.bytes/cut.png", Bitmap(8, 8).EncodePng().substr(0, 60), "a.bytes/cut: damaged PNG"},
  };
  for (const auto& [path, content, expected] : cases) {
    const std::string file = folder.Write("source/" + path, content);
    EXPECT_THAT(ErrorOf([&] { Pack(folder / "source", folder / "out"); }), HasSubstr(expected));
    // Each mistake goes before the next is made, so that the message can only come from the
    // current one.
    RemoveFile(file);
  }
  // All the failed runs must have stopped before making the output folder.
  EXPECT_FALSE(FolderExists(folder / "out"));
  // Unlike the stale store of the test above, this folder has no version list, and it must be
  // refused rather than cleared.
  folder.Write("out/app/precious", "x");
  EXPECT_THAT(ErrorOf([&] { Pack(folder / "source", folder / "out"); }), HasSubstr("holds something else"));
}

// Whatever the player would refuse to take from the store is refused here, by the player's own rules.
TEST_F(PackerTest, AStoreFileThatNoPlayerCouldFetchIsRefused) {
  // Paths below the store, with the message that follows "store/". Bytes that are not UTF-8 are
  // shown as U+FFFD, one for each of FF and FE. The last file is one byte over the limit.
  const std::pair<std::string, std::string> cases[] = {
      {"account.txt", "account.txt is a file of the player's own"},
      {"localdata.txt", "localdata.txt is a file of the player's own"},
      {"preferences.json", "preferences.json is a file of the player's own"},
      {"LogRecord.text", "LogRecord.text is a file of the player's own"},
      {"browser/x.bin", "browser/x.bin is a file of the player's own"},
      // Below a file of the player's own, no file can be saved.
      {"LogRecord.text/x", "LogRecord.text/x is a file of the player's own"},
      {"data/\xFF\xFE.bin", "data/\uFFFD\uFFFD.bin cannot be fetched: its name is not UTF-8"},
      {"big.bin", fmt::format("big.bin is {} bytes, more than the player takes", HttpResponse::kMaxBodySize + 1)},
  };
  for (const auto& [path, expected] : cases) {
    const std::string file = folder.Write("source/store/" + path, "x");
    // Sparse: its bytes are never written, nor read.
    if (path == "big.bin") std::filesystem::resize_file(file, HttpResponse::kMaxBodySize + 1);
    EXPECT_THAT(ErrorOf([&] { Pack(folder / "source", folder / "out"); }), HasSubstr("store/" + expected));
    // The same sources through the program: the error has to become exit code 1 and a single line
    // of output.
    Process packer({ProgramPath("parlour_pack"), folder / "source", folder / "out"});
    EXPECT_EQ(packer.Wait(), 1) << path;
    // Three letters of the path are enough to know it by, and leave out the dots and the invalid
    // bytes, which would upset the expression: "big.bin" gives "big".
    EXPECT_THAT(packer.Output(), testing::MatchesRegex("parlour_pack: [^\n]*" + path.substr(0, 3) + "[^\n]*\n"));
    RemoveFile(file);
  }
  EXPECT_FALSE(FolderExists(folder / "out"));
  // The counterpart: a name with a space and Chinese characters is valid UTF-8, so this Pack must
  // not throw.
  folder.Write("source/store/lua/中文 名.lua", "return 2");
  Pack(folder / "source", folder / "out");
}

TEST_F(PackerTest, AWrongCommandExitsWithTwo) {
  // One folder is too few and three are too many. Code 2 stands for a wrong command, as against 1
  // for sources that can't be packed.
  EXPECT_EQ(Process({ProgramPath("parlour_pack"), folder / "source"}).Wait(), 2);
  EXPECT_EQ(Process({ProgramPath("parlour_pack"), folder / "source", folder / "out", "more"}).Wait(), 2);
  EXPECT_EQ(Process({ProgramPath("parlour_pack"), "--help"}).Wait(), 0);
}

TEST_F(PackerTest, AStartSceneWithoutStartUpIsWarnedOf) {
  const std::string startUp =
      R"({"name": "Client", "components": [{"type": "GameInit"}, {"type": "GameConfigProject"}]})";
  // Children of the start scene, with a part of the one warning expected, or null for none. The
  // tip must lie below an UpdateWnd, under exactly this spelling; the last case shows that it may
  // be nested deeper and be inactive.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"name": "Client", "components": [{"type": "GameConfigProject"}]})", "has no GameInit"},
      {R"({"name": "Client", "components": [{"type": "GameInit"}]})", "a GameInit but no GameConfigProject"},
      {startUp, "has no VerisionTip below an UpdateWnd"},
      {startUp + R"(, {"name": "UpdateWnd", "children": [{"name": "Tip"}]})", "has no VerisionTip below an UpdateWnd"},
      {startUp + R"(, {"name": "VerisionTip"})", "has no VerisionTip below an UpdateWnd"},
      {startUp + R"(, {"name": "UpdateWnd", "children": [{"name": "Panel", "children": [
         {"name": "VerisionTip", "active": false}]}]})",
       nullptr},
  };
  for (const auto& [children, expected] : cases) {
    folder.Write("source/app/resources/start.scene.json", fmt::format(R"({{"children": [{}]}})", children));
    // Each round packs over the output of the round before.
    Pack(folder / "source", folder / "out");
    // Taking the messages empties the log, so each case sees only its own.
    const auto warnings = log.TakeMessages();
    if (!expected) {
      EXPECT_THAT(warnings, testing::IsEmpty());
    } else {
      // Exactly one warning: the first two cases lack the tip as well, yet only the missing
      // start-up component is reported.
      EXPECT_THAT(warnings, ElementsAre(testing::AllOf(HasSubstr("start.scene.json"), HasSubstr(expected))));
    }
  }
}

TEST_F(PackerTest, AScriptInThePlayerLoadsABundleCopiesATemplateAndFetchesAPage) {
  // Packer and player are both the built programs here, so this also shows that the player can
  // read what the packer writes.
  OutputOf({ProgramPath("parlour_pack"), folder / "source", folder / "out"});
  // Lives in the test process and must stay until Run returns, since the player fetches from it.
  const RawServer server([](const std::string&) { return RawServer::Response(200, "a page"); });
  // Finding "Dot/Pip" shows that the copy goes by its asset's name and brought its child along. A
  // failed check keeps the script from its closing line, and Run then fails the test.
  TestApp(fmt::format(R"(
    local copy = Engine.AssetBundle.LoadFromFile "{}":LoadAsset "Dot":Instantiate()
    assert(Engine.SceneObject.Find "Dot/Pip".transform.parent == copy.transform)
    equal(Routine.Wait(Engine.Networking.WebRequest.Get "{}":Send()).request.text, "a page")
  )",
                      Stored("base.bytes"), server.Url()))
      .Run();
}

}  // namespace
}  // namespace parlour
