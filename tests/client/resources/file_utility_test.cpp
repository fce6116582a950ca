/*
 * Checks the file helpers of the scripts: archives, copies and deletes, and the queue whose
 * operations a worker runs in order. The first fixture works in a scratch folder and uses zip and
 * unzip as an independent judge of the archives. Queued work is added by path, content, method, a
 * flag and a guid, and results are fetched later by polling for finished records. The last tests
 * quit in the middle of such work and check which operations ran, which were left and that no
 * piece of an archive remains.
 */
#include <unistd.h>

#include <thread>

#include "base/files.h"
#include "client/resources/async_file_util.h"
#include "platform/scene/worker_thread.h"
#include "player/catalog.h"
#include "support/test_app.h"
#include "support/test_store.h"
#include "support/world_test.h"

namespace parlour {
namespace {

class FileUtilityTest : public WorldTest {
 protected:
  // Scripts get root with a slash at its end, so they append bare names to it.
  FileUtilityTest() {
    folder.Write("tree/牌/东.txt", "east");
    Lua(fmt::format("F, root = FileUtility, '{}/'", folder.Path()));
  }
  // Commands run inside the scratch folder, under a UTF-8 locale because the names in the archives
  // are not ASCII.
  std::string Shell(std::string_view command) {
    return OutputOf({"sh", "-c", fmt::format("export LC_ALL=C.UTF-8; cd {} && {}", folder.Path(), command)});
  }

  const ScratchFolder folder;
};

TEST_F(FileUtilityTest, ArchivesPassToAndFromOutsideTools) {
  Shell("zip -qr theirs.zip tree");
  // Only started gets a value in that declaration; the other two stay nil until their callbacks
  // run. CompressFir adds a second entry to the archive made before, and the last target lies
  // below a regular file, so it has to fail with -1.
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
  // The first two files come from our archive as unpacked by unzip, the third from the outside
  // archive as unpacked by our code. Each holds "east".
  EXPECT_EQ(Shell("unzip -q ours.zip -d back && cat back/tree/牌/东.txt back/南.txt out/tree/牌/东.txt"),
            "easteasteast");
  EXPECT_EQ(log.TakeProblems().size(), 1u);
}

TEST_F(FileUtilityTest, RefusesHostileAndDamagedArchives) {
  // Each archive is wrong in its own way. "link" holds a symbolic link, "through" would follow
  // out/tree back to the scratch folder, and "up" has an entry that starts with "..". "bad" is
  // stored uncompressed, so sed can swap five letters for five others, and only the checksum no
  // longer fits. The original "up" is removed so that its return would show an escape.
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
  // The file is sparse: it takes hardly any space, yet compressing 64 GiB lasts long enough for
  // the quit to fall in the middle. The test waits for a first piece in "out" before it quits.
  Shell("mkdir out && truncate -s 64G tree/huge");
  Lua(R"(F.CompressDirAsync(root .. "tree", 9, root .. "out/big.zip", false, function() error "it reported" end))");
  StepUntil([&] { return !ListFolder(folder / "out").files.empty(); });
  world.Quit();
  EXPECT_THAT(ListFolder(folder / "out").files, testing::IsEmpty());
}

TEST_F(FileUtilityTest, CopiesListsAndDeletes) {
  // Neither the missing source nor the copy onto itself may touch the text of "top".
  // DeleteDirectory takes the folder below "tree" but leaves the file that lies directly in it.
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
  // The first record to come back must be "mine", so neither the unknown operations nor the read
  // of y report anything: the later delete of y has the flag set. The write to x is dropped
  // because it follows a delete of x. Several values travel in one path, split at commas, and
  // spaces around them are allowed, as in " 6 " and " True". The level "high" is no number, so
  // that archive is not made.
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
  // Steps the world until a finished record is there. Records come in the order of their
  // operations, so the guids can be checked one after another.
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
  // Byte 75 is K, so a shared buffer would show up as "Kept" in the file. The 300 deletes keep the
  // worker busy while the returned record is changed into a delete of w. If the worker still used
  // that record, the append behind them would be lost or the file would be gone.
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
  // 100 writes and 299 rounds of 100 appends make the 30,000. The deletes take the 50 odd names,
  // so the even ones from 0 to 98 remain, and file 0 gets one more append at the very end.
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

// The scripts archive their logs and then delete one of them, as they quit. Whether the archive is made or not, the log
// is never lost.
TEST(FileOperationsAtQuit, KeepTheirOrder) {
  const auto app = TestApp::Client(R"(
    local add, root = LuaBridge.AsyncFileUtil.AddFileOperationToQueue, Engine.Application.persistentDataPath .. "/"
    add(root .. "logs,6," .. root .. "logs.zip,false", nil, "compressDir", false, "zip")
    add(root .. "logs/today.log", nil, "delete", false, ""))");
  app.folder.Write("data/logs/today.log", "played");
  OutputOf(app.Command());
  const std::string archive = app.folder / "data/logs.zip", logs = app.folder / "data/logs/today.log";
  // Either outcome is right, but the log has to exist in one of the two places. The last value
  // "false" puts its entry at the top of the archive, without the folder name.
  EXPECT_EQ(FileExists(archive) ? OutputOf({"unzip", "-p", archive, "today.log"}) : ReadFile(logs), "played");
}

// The reasons why the queue stops: an archive not yet begun at the quit, an operation after the
// time has run out, and an archive that is being written. CaseName uses the values as indices, so
// the order has to match its list.
enum class Unrun { QueuedZip, PastTheBound, ZipCutShort };

/// Stands still until the file exists, and is then an hour on.
class JumpingClock final : public Clock {
 public:
  explicit JumpingClock(std::string file) : _file(std::move(file)) {}
  double Seconds() const override { return FileExists(_file) ? 3600 : 0; }

 private:
  const std::string _file;
};

// At the quit the queue runs out in its order, and ends at the first operation that is not run: what comes after it
// may count on it, and stays unrun too.
class QueueAtQuit : public testing::TestWithParam<std::tuple<Unrun, std::string>> {
 protected:
  QueueAtQuit() { FillCatalog(); }

  static void Add(const std::string& path, const std::string& method, std::optional<std::string_view> content = {}) {
    AsyncFileUtil::AddFileOperationToQueue(path, content, method, false, "");
  }
  // Measures real time, since the world's own clock stands still here, and throws after a minute
  // instead of hanging.
  static void WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw Error("the condition never came true");
      std::this_thread::yield();
    }
  }
  /// Holds the worker in the log of its failure to read "gate" until the world's stop, so that what is queued
  /// meanwhile is run out then.
  void HoldTheWorkerUntilTheStop() {
    // The listener runs on the thread that logs, so waiting in it stops the worker; the main
    // thread is let through, or it would block itself. A second thread sleeps until the stop and
    // then opens the gate, storing the value before it notifies. The final wait returns only once
    // the worker is held, so nothing added later can have started.
    _hold = Log::OnAnyThread().Connect([this](const LogMessage& message) {
      if (IsMainThread() || message.text.find("/gate") == std::string_view::npos) return;
      _gate = kHeld;
      _gate.wait(kHeld);
    });
    WorkerThread::Start([this](const std::stop_token& stop) {
      WorkerThread::Sleep(std::chrono::hours(1), stop);
      _gate = kOpen;
      _gate.notify_all();
    });
    Add(folder / "gate", "readAllBytes");
    WaitFor([&] { return _gate == kHeld; });
  }
  static std::string Content(const std::string& file) { return FileExists(file) ? ReadFile(file) : "(none)"; }

  LogCapture log;
  const ScratchFolder folder;
  // The clock is built from folder and the world from the clock, so these three must stay declared
  // in this order.
  JumpingClock clock{folder / "late"};
  World world{clock};

 private:
  enum { kOpen, kHeld };
  std::atomic<int> _gate = kOpen;
  Connection _hold;
};

std::string CaseName(const testing::TestParamInfo<QueueAtQuit::ParamType>& info) {
  static constexpr std::array kUnrun{"QueuedZip", "PastTheBound", "ZipCutShort"};
  return fmt::format("{}_{}", kUnrun[static_cast<size_t>(std::get<0>(info.param))], std::get<1>(info.param));
}

TEST_P(QueueAtQuit, EndsAtTheFirstOperationNotRun) {
  const auto& [unrun, follower] = GetParam();
  const std::string logs = folder.Write("logs/today.log", "played");
  switch (unrun) {
    case Unrun::QueuedZip:
      HoldTheWorkerUntilTheStop();
      Add(folder / "before", "write", "ran");
      // The division binds tighter than the plus, so this joins two full paths into one text:
      // source, level, target and flag, separated by commas.
      Add(folder / "logs,6," + folder / "out/logs.zip,false", "compressDir");
      break;
    case Unrun::PastTheBound:
      HoldTheWorkerUntilTheStop();
      Add(folder / "before", "write", "ran");
      // Writing this file is what moves the clock on by an hour, so the bound is passed exactly
      // between this operation and the next.
      Add(folder / "late", "write", "the clock jumps");
      Add(folder / "past", "write", "too late");
      break;
    case Unrun::ZipCutShort:
      folder.Write("big/sparse", "");
      // Extends the empty file to 64 GiB without filling it. The shift needs 64 bits, as an int
      // would overflow.
      truncate((folder / "big/sparse").c_str(), int64_t{1} << 36);
      Add(folder / "big,6," + folder / "out/logs.zip,false", "compressDir");
      WaitFor([&] { return FolderExists(folder / "out") && !ListFolder(folder / "out").files.empty(); });
      break;
  }
  // Each follower would change the log in its own way: remove it, overwrite it or move it away.
  // "played" in its old place therefore proves that it did not run.
  if (follower == "delete") Add(logs, "delete");
  if (follower == "write") Add(logs, "write", "overwritten");
  if (follower == "directoryMove") Add(folder / "logs," + folder / "moved", "directoryMove");
  // Has to come before the quit, which then runs the queue out.
  AsyncFileUtil::EndAfterQueue();
  world.Quit();

  if (unrun != Unrun::ZipCutShort) {
    EXPECT_EQ(Content(folder / "before"), "ran");
  }
  EXPECT_EQ(Content(logs), "played");
  EXPECT_FALSE(FolderExists(folder / "moved") || FileExists(folder / "past"));
  EXPECT_TRUE(!FolderExists(folder / "out") || ListFolder(folder / "out").files.empty());
  // The follower is one of the two left over. The other is the archive, or the write to "past", at
  // which the queue stopped.
  EXPECT_EQ(AsyncFileUtil::GetFileOperationCount(), 2);
  const std::string left = "2 queued file operations were not run before quitting";
  if (unrun == Unrun::ZipCutShort) {
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(left));
  } else {
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr("/gate"), left));
  }
}

// Three reasons with three followers make nine cases, with names such as QueuedZip_delete.
INSTANTIATE_TEST_SUITE_P(, QueueAtQuit,
                         testing::Combine(testing::Values(Unrun::QueuedZip, Unrun::PastTheBound, Unrun::ZipCutShort),
                                          testing::Values("delete", "write", "directoryMove")),
                         CaseName);

}  // namespace
}  // namespace parlour
