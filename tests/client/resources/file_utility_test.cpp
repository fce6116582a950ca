#include "base/files.h"
#include "client/resources/async_file_util.h"
#include "support/test_app.h"
#include "support/test_store.h"
#include "support/world_test.h"

namespace parlour {
namespace {

class FileUtilityTest : public WorldTest {
 protected:
  FileUtilityTest() {
    folder.Write("tree/牌/东.txt", "east");
    Lua(fmt::format("F, root = FileUtility, '{}/'", folder.Path()));
  }
  std::string Shell(std::string_view command) {
    return OutputOf({"sh", "-c", fmt::format("export LC_ALL=C.UTF-8; cd {} && {}", folder.Path(), command)});
  }

  const ScratchFolder folder;
};

TEST_F(FileUtilityTest, ArchivesPassToAndFromOutsideTools) {
  Shell("zip -qr theirs.zip tree");
  LuaRoutine(R"(
    local results = {}
    local function note(code) results[#results + 1] = code end
    F.CompressDirAsync(root .. "tree", 6, root .. "ours.zip", true, note)
    local started, progressed, extracted = Engine.Time.frameCount
    F.Decompress7ZipAsync(root .. "theirs.zip", root .. "out", false, false, function(code)
      note(code)
      extracted = Engine.Time.frameCount
    end, function() progressed = Engine.Time.frameCount end)
    repeat Routine.WaitEndOfFrame() until #results == 2
    equal(results, {0, 0})
    -- An extraction's result comes in the frame after the one that finds its thread ended.
    assert(extracted - (progressed or started) == (progressed and 2 or 1), "the result came too early")
    F.CompressFir(0, root .. "ours.zip", root .. "tree/牌/东.txt", true, "南.txt", "note")
    F.CompressDirAsync(root .. "tree", 6, root .. "theirs.zip/no.zip", true, note)
    repeat Routine.WaitEndOfFrame() until #results == 3
    equal(results[3], -1))");
  EXPECT_EQ(Shell("unzip -q ours.zip -d back && cat back/tree/牌/东.txt back/南.txt out/tree/牌/东.txt"),
            "easteasteast");
  EXPECT_EQ(log.TakeProblems().size(), 1u);
}

TEST_F(FileUtilityTest, RefusesHostileAndDamagedArchives) {
  Shell(
      "echo sound >up; mkdir out; ln -s .. out/tree; ln -s /etc link; zip -qy link.zip link; zip -qr through.zip tree; "
      "zip -q0 bad.zip up; (cd tree; zip -q ../up.zip ../up); rm up; sed -i s/sound/wrong/ bad.zip");
  for (const char* name : {"link", "through", "up", "bad", "missing"}) {
    EXPECT_EQ(Unbox<int>(Lua(fmt::format("return F.DecompressZip(root .. '{}.zip', root .. 'out')", name))), -1)
        << name;
  }
  EXPECT_FALSE(FileExists(folder / "up") || FileExists(folder / "out/up") || FolderExists(folder / "牌"));
  EXPECT_EQ(log.TakeProblems().size(), 5u);
}

TEST_F(FileUtilityTest, QuittingInTheMiddleOfAnArchiveLeavesNoPieceOfIt) {
  Shell("mkdir out && truncate -s 64G tree/huge");
  Lua(R"(F.CompressDirAsync(root .. "tree", 9, root .. "out/big.zip", false, function() error "it reported" end))");
  StepUntil([&] { return !ListFolder(folder / "out").files.empty(); });
  world.Quit();
  EXPECT_THAT(ListFolder(folder / "out").files, testing::IsEmpty());
}

TEST_F(FileUtilityTest, CopiesListsAndDeletes) {
  Lua(R"(
    local top = root .. "tree/top"
    F.WriteAllText(top, "kept")
    assert(not F.Copy(root .. "missing", top) and not F.Copy(top, top))
    equal({F.ReadAllText(top), F.GetDirectorFilesSize(root)}, {"kept", 11})
    equal(F.GetDirectoryFiles(root .. "tree"):ToTable(), {top, root .. "tree/牌/东.txt"})
    assert(F.DeleteDirectory(root .. "tree", true))
    equal(F.GetDirectoryFiles(root .. "tree", {}), {top}))");
  EXPECT_EQ(log.TakeProblems().size(), 2u);
}

TEST_F(FileUtilityTest, TheQueueRunsInOrderAndADeleteDropsLaterWork) {
  Lua(R"(
    local add = AsyncFileUtil.AddFileOperationToQueue
    add(root .. "a", "1", "write", false, "")
    for _ = 1, 100 do add("", nil, "unknown", false, "") end
    add(root .. "y", "1", "write", false, "")
    add(root .. "y", nil, "readAllBytes", false, "dropped")
    add(root .. "x", nil, "delete", false, "")
    add(root .. "x", "1", "write", false, "")
    add(root .. "a", "2", "append", false, "")
    add(root .. "a", nil, "readAllBytes", false, "mine")
    add(root .. "tree," .. root .. "moved", nil, "directoryMove", false, "move")
    add(root .. "moved,high," .. root .. "no.zip,true", nil, "compressDir", false, "never reported")
    add(root .. "moved, 6 ," .. root .. "moved.zip, True", nil, "compressDir", false, "zip")
    add(root .. "y", nil, "delete", true, ""))");
  const auto next = [&] {
    Ref<AsyncFileOperationData> record;
    StepUntil([&] { return (record = AsyncFileUtil::GetFinishedAsyncFileOperationData()) != nullptr; });
    return record;
  };
  const auto read = next();
  EXPECT_EQ(read->guid, "mine");
  EXPECT_EQ(read->content->bytes, "12");
  EXPECT_FALSE(FileExists(folder / "x") || FileExists(folder / "y"));
  EXPECT_EQ(next()->guid, "move");
  EXPECT_EQ(next()->guid, "zip");
  EXPECT_EQ(Shell("unzip -p moved.zip moved/牌/东.txt"), "east");
  EXPECT_EQ(log.TakeProblems().size(), 1u);
}

// The worker owns a record from its queueing to its report: what the script changes meanwhile, in the bytes it gave
// or in the record that came back, is its own. Under the thread sanitizer this also shows that nothing is shared.
TEST_F(FileUtilityTest, WhatAScriptChangesAfterQueueingIsItsOwn) {
  LuaRoutine(R"(
    local add, w = AsyncFileUtil.AddFileOperationToQueue, root .. "w"
    local bytes = Standard.Bytes "kept"
    add(w, bytes, "write", false, "")
    bytes[0] = 75
    add(w, nil, "readAllBytes", false, "read")
    for _ = 1, 300 do add(root .. "missing", nil, "delete", false, "") end
    add(w, "!", "append", false, "")
    local read
    repeat
      Routine.WaitEndOfFrame()
      read = AsyncFileUtil.GetFinishedAsyncFileOperationData()
    until read
    equal({ tostring(read.content), read.guid }, { "kept", "read" })
    read.content[0], read.filePath, read.method, read.drop = 75, w, "delete", true
    assert(AsyncFileUtil.GetFileOperationCount() > 0, "the worker is still busy")
    repeat Routine.WaitEndOfFrame() until AsyncFileUtil.GetFileOperationCount() == 0
    equal({ tostring(bytes), tostring(read.content) }, { "Kept", "Kept" }))");
  StepUntil([&] { return ReadFile(folder / "w") == "kept!"; });
}

// Whatever the scripts queued before the player quits is run out: here 30,000 operations, queued in the last frame.
TEST(FileOperationsAtQuit, AreRunOut) {
  const auto app = TestApp::Client(R"(
    local add, root = LuaBridge.AsyncFileUtil.AddFileOperationToQueue, Engine.Application.persistentDataPath .. "/notes/"
    for file = 0, 99 do add(root .. file, "start", "write", false, "") end
    for _ = 1, 299 do
      for file = 0, 99 do add(root .. file, ".", "append", false, "") end
    end
    for file = 1, 99, 2 do add(root .. file, nil, "delete", false, "") end
    add(root .. 0, "!", "append", false, ""))");
  app.Run();
  const TestStore::Files notes = FilesIn(app.folder / "data/notes");
  ASSERT_EQ(notes.size(), 50u);
  for (const auto& [name, bytes] : notes) {
    EXPECT_EQ(bytes, "start" + std::string(299, '.') + (name == "/0" ? "!" : "")) << name;
  }

  // The queue is empty when the quit begins, and what a quit handler queues, after a while, comes later still.
  const auto late = TestApp::Client(R"(
    local add, root = LuaBridge.AsyncFileUtil.AddFileOperationToQueue, Engine.Application.persistentDataPath .. "/"
    add(root .. "early.txt", "saved", "write", false, "")
    function OnApplicationQuit()
      local start = os.clock()
      while os.clock() - start < 0.05 do end
      add(root .. "late.txt", "saved", "write", false, "")
    end)");
  late.Run();
  EXPECT_EQ(ReadFile(late.folder / "data/early.txt"), "saved");
  EXPECT_EQ(ReadFile(late.folder / "data/late.txt"), "saved");
}

}  // namespace
}  // namespace parlour
