/*
 * Checks how an update run brings a data folder in line with a published store, and how the
 * version list beneath it edits and compares its records. The two list tests need no server: they
 * set VersionList and CompareVersionLists against expectations worked out in a plainer way. The
 * others put files in a test server, run UpLoader::CheckUpdate through the fixture's Update and
 * then look at the progress text, the requests, the logged problems and the files on disk. The
 * version.txt in the data folder carries state from one run to the next, so the order of updates
 * within a test matters.
 */
#include <random>
#include <regex>
#include <span>

#include "base/files.h"
#include "client/resources/up_loader.h"
#include "client/resources/version_list.h"
#include "packer/packer.h"
#include "platform/device/application.h"
#include "support/test_store.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::StartsWith;

class HotUpdateTest : public WorldTest {
 protected:
  // The data folder must exist before the application is pointed at it. The listener turns each
  // callback into text, so that a run over three files reads "1/3 2/3 3/3 " and one with nothing
  // to fetch "0/0 ". It also calls OnDownLoadOver once the count reaches the total, which is part
  // of what a host has to do.
  HotUpdateTest() {
    CreateFolder(data);
    Application::SetFolders("", data);
    UpLoader::RemoteUrl = store.Url();
    UpLoader::CallbackProcess().AddListener([this](uint64_t current, uint64_t all, bool success) {
      _reports += success ? fmt::format("{}/{} ", current, all) : "failed ";
      if (success && current == all) UpLoader::OnDownLoadOver();
    });
  }
  // The callback list is reached through UpLoader and not through the fixture, while the listener
  // holds a pointer to this fixture. Left registered, it would write to a destroyed object during
  // the next test.
  ~HotUpdateTest() override { UpLoader::CallbackProcess().RemoveAllListeners(); }

  std::string Update() {
    // Requests of earlier runs are thrown away first, so a TakeRequests after this call shows this
    // run alone.
    store.TakeRequests();
    const auto run = world.StartRoutine(UpLoader::CheckUpdate());
    StepUntil([&] { return !run->IsRunning(); });
    // The exchange hands out the reports and leaves an empty text, so each run returns only its
    // own progress.
    return std::exchange(_reports, {});
  }

  const ScratchFolder folder;
  // Built from the folder above, and members are initialised in the order of their declaration, so
  // this one must stay below it.
  const std::string data = folder / "data";
  TestStore store;

 private:
  std::string _reports;
};

// Takes whatever can be iterated and yields records with a Filename, which lets the tests compare
// a VersionList, a difference and a plain vector as the same list of names, order included.
std::vector<std::string> NamesOf(const auto& records) {
  std::vector<std::string> names;
  for (const auto& record : records) names.emplace_back(record.Filename);
  return names;
}

// The comparison looks first at the record that follows the last one found, so neither the order of the lists nor
// the records removed or replaced among them may change what it finds.
TEST(VersionListTest, ListsInAnyOrderCompareAlike) {
  using Records = std::vector<std::pair<std::string, std::string>>;
  const auto listOf = [](const Records& records) {
    VersionList list;
    for (const auto& [name, md5] : records) list.Put({name, md5});
    return list;
  };
  // Too few to make the list compact itself: the walk must step over the gaps.
  const auto withGaps = [](const Records& records) {
    VersionList list;
    // A passing record goes in before each record at an odd index: "abcdef" gets "/b~", "/d~" and
    // "/f~", so three gaps lie among six records once they are removed. Removing the "~" name of
    // an even index finds nothing and must change nothing.
    for (size_t i = 0; i < records.size(); ++i) {
      if (i % 2 == 1) list.Put({records[i].first + "~", ""});
      list.Put({records[i].first, records[i].second});
    }
    for (const auto& [name, md5] : records) list.Remove(name + "~");
    return list;
  };
  const auto replaced = [](const Records& records) {
    VersionList list;
    for (const auto& [name, md5] : records) list.Put({name, std::string(md5.size(), '?')});
    for (const auto& [name, md5] : records) list.Put({name, md5});
    return list;
  };
  const VersionList remote = listOf({{"/a", "1"}, {"/b", "2"}, {"/c", "3"}, {"/d", "4"}, {"/e", "5"}, {"/f", "6"}});
  // Each letter is one local file. "xabyczdef" mixes in three names that the remote list lacks,
  // "bdfx" also leaves out a, c and e, and the empty order makes every remote file a download.
  const std::string localOrders[] = {"abcdef", "fedcba", "defabc", "acebdf", "xabyczdef", "bdfx", ""};
  for (const std::string& order : localOrders) {
    Records records;
    for (const char name : order) records.push_back({fmt::format("/{}", name), name == 'c' ? "changed" : "x"});
    // Names that both sides hold get the remote's MD5 text, except "/c", which keeps "changed". So
    // "/c" is the one record that can be outdated, and names unknown to the remote keep "x".
    for (auto& [name, md5] : records) {
      if (const auto same = remote.Find(name); same != remote.end() && name != "/c") md5 = same->MD5;
    }
    std::vector<std::string> downloads, outdated, leftovers;
    // Downloads are expected in the remote's order. An outdated file is among them as well:
    // "abcdef" gives "/c" in both lists, while "bdfx" gives the downloads "/a", "/c" and "/e" and
    // nothing outdated, because "/c" is not there to be replaced.
    for (const std::string& name : NamesOf(remote)) {
      if (order.find(name[1]) == order.npos || name == "/c") downloads.push_back(name);
      if (order.find(name[1]) != order.npos && name == "/c") outdated.push_back(name);
    }
    // Leftovers follow the local order instead, so "xabyczdef" gives "/x", "/y" and "/z".
    for (const char name : order) {
      if (remote.Find(fmt::format("/{}", name)) == remote.end()) leftovers.push_back(fmt::format("/{}", name));
    }
    for (const VersionList& local : {listOf(records), withGaps(records), replaced(records)}) {
      const VersionDifference difference = CompareVersionLists(remote, local);
      EXPECT_EQ(NamesOf(difference.downloads), downloads) << order;
      EXPECT_EQ(difference.outdated, outdated) << order;
      EXPECT_EQ(difference.leftovers, leftovers) << order;
    }
  }
}

// A removal leaves a gap, closed once the gaps outweigh the records, and a replaced MD5 text leaves text unused:
// through any mix of changes, the list stays the plain one that it stands for.
TEST(VersionListTest, ChangesKeepFileOrderAndEachNameOnce) {
  // A fixed seed makes the same 4000 steps run each time, so a failing step number can be reached
  // again.
  std::mt19937 random(7);
  VersionList list;
  std::vector<FileStat> model;
  for (int step = 0; step < 4000; ++step) {
    // Sixty names make hits and misses both common. The width pads the step number with zeros, so
    // step 12 with width 5 gives "00012", and the MD5 texts range from one character to 39: a
    // replacement may be shorter or longer than the text it replaces.
    const FileStat record{fmt::format("/{}", random() % 60), fmt::format("{:0{}}", step, random() % 40), random()};
    // An iterator into the model, good only until the model changes. Each case therefore compares
    // it with the end before it pushes or erases.
    const auto held = std::ranges::find(model, record.Filename, &FileStat::Filename);
    switch (random() % 4) {
      case 0:
        // Add refuses a name that is already held and leaves the old record as it was, which is
        // why the model changes only when the name is new.
        EXPECT_EQ(list.Add(record.Filename, record.MD5, record.Size), held == model.end());
        if (held == model.end()) model.push_back(record);
        break;
      case 1:
        list.Put(record);
        // Put replaces a held record where it stands and appends a new one.
        held == model.end() ? model.push_back(record) : void(*held = record);
        break;
      // Two of the four draws land here, so removals are as frequent as both kinds of insertion
      // together and gaps keep forming.
      default:
        EXPECT_EQ(list.Remove(record.Filename), held != model.end());
        if (held != model.end()) model.erase(held);
    }
    // An ASSERT, because after the first difference the list and the model have parted and each
    // later step would only repeat the failure.
    ASSERT_EQ(NamesOf(list), NamesOf(model)) << step;
    for (const FileStat& kept : model) {
      const auto found = list.Find(kept.Filename);
      ASSERT_NE(found, list.end());
      EXPECT_EQ(std::tuple(found->Filename, found->MD5, found->Size), std::tuple(kept.Filename, kept.MD5, kept.Size));
    }
  }
  // Count is the number of records held, without the gaps.
  EXPECT_EQ(list.Count(), model.size());
}

TEST_F(HotUpdateTest, OnlyWhatChangedIsFetchedAndLeftoversGoWithTheirRecords) {
  store.Publish({{"/a", "1"}, {"/lua/中 文.lua", "2"}, {"/old", "3"}});
  EXPECT_EQ(Update(), "1/3 2/3 3/3 ");
  // All the requests of the first run, the list and three files, went over a single connection.
  EXPECT_EQ(store.ConnectionCount(), 1u);
  EXPECT_EQ(Update(), "0/0 ");

  // One file changed, one stayed and "/old" is no longer listed. Only "/a" may be requested, and
  // "/old" must leave the disk although no request concerns it.
  store.Publish({{"/a", "changed"}, {"/lua/中 文.lua", "2"}});
  EXPECT_EQ(Update(), "1/1 ");
  EXPECT_THAT(store.TakeRequests(), ElementsAre("/store/version.txt", "/store/a"));
  EXPECT_THAT(FilesIn(data), ElementsAre(Key("/a"), Key("/lua/中 文.lua"), Key("/version.txt")));

  // "/old" was fetched by the first run, but its record went together with its file, so it counts
  // as new and is downloaded again. The other two become leftovers.
  store.Publish({{"/old", "3"}});
  EXPECT_EQ(Update(), "1/1 ");
  EXPECT_THAT(FilesIn(data), ElementsAre(Key("/old"), Key("/version.txt")));
}

TEST_F(HotUpdateTest, ARecordWhoseFileHasGoneIsFetchedAgain) {
  store.Publish({{"/a", "1"}, {"/b", "2"}});
  Update();
  // The local list still holds a matching record for "/b", so comparing the lists alone would find
  // nothing to do. The run also has to notice that the file is missing.
  RemoveFile(data + "/b");
  EXPECT_EQ(Update(), "1/1 ");
  EXPECT_THAT(store.TakeRequests(), ElementsAre("/store/version.txt", "/store/b"));
  RemoveFile(data + "/a");
  RemoveFile(data + "/b");
  EXPECT_EQ(Update(), "1/2 2/2 ");
  // Fetching a file again must leave records that satisfy the next run, or it would be downloaded
  // at every start.
  EXPECT_EQ(Update(), "0/0 ");
  EXPECT_THAT(FilesIn(data), ElementsAre(Key("/a"), Key("/b"), Key("/version.txt")));
}

TEST_F(HotUpdateTest, AFailedFileEndsTheRunAndTheNextGoesOn) {
  store.Publish({{"/a", "1"}, {"/b", "2"}, {"/c", "3"}});
  for (const auto& [served, problem] : {std::pair("tampered", "/b,error->the MD5"), {"", "/b is empty file"}}) {
    // Only the served content changes and the published list stays, so "tampered" fails the digest
    // check and an empty answer is refused as such. The first pass still fetches "/a" before it
    // fails, the second has it already, hence the test on the end of the text alone.
    store.Put("/b", served);
    EXPECT_THAT(Update(), testing::EndsWith("failed "));
    EXPECT_THAT(log.TakeProblems(), ElementsAre(StartsWith("download file: "s + problem)));
    // Neither "/b" nor "/c" is on disk: the failure ended the run before the third file, while
    // "/a" and its record are kept.
    EXPECT_THAT(FilesIn(data), ElementsAre(Key("/a"), Key("/version.txt")));
  }
  store.Put("/b", "2");
  // The total counts what is still missing, two files and not three.
  EXPECT_EQ(Update(), "1/2 2/2 ");

  store.Put("/version.txt", "/missing#tag#1");
  EXPECT_EQ(Update(), "failed ");
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("404")));
}

// The list's MD5 text is no digest, so that only the answer itself can tell that the file is not in it.
TEST_F(HotUpdateTest, OnlyAnAnswerThatHoldsAllOfAFileIsSavedAsIt) {
  const std::map<std::string, std::string> heads = {
      {"part", "206 Partial Content\r\nContent-Range: bytes 0-3/1000"},
      {"choices", "300 Multiple Choices"},
      {"nowhere", "302 Found"},
      {"empty", "204 No Content"},
      {"range", "200 OK\r\nContent-Range: bytes 0-3/1000"},
      {"whole", "200 OK"},
      {"all-of-it", "206 Partial Content\r\nContent-Range: bytes 0-3/4"},
  };
  // The first folder of the address picks the answer. A request begins with "GET /", five
  // characters, so for "GET /part/f HTTP/1.1" the path is "part/f" and the store "part". Every
  // store gives the same list, with one file of four bytes, so the size in the list agrees with
  // the body "file" even where the answer must be refused.
  const RawServer server([&](const std::string& request) {
    const std::string path = request.substr(5, request.find(' ', 5) - 5);
    const std::string store = path.substr(0, path.find('/'));
    if (path.ends_with("/version.txt")) return RawServer::Response(200, "/f#tag#4");
    const std::string& head = heads.at(store);
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", head, store == "empty" ? 0 : 4,
                       store == "empty" ? "" : "file");
  });
  for (const auto& [store, head] : heads) {
    if (store == "whole" || store == "all-of-it") continue;
    UpLoader::RemoteUrl = server.Url("/" + store);
    EXPECT_EQ(Update(), "failed ") << store;
    // The reason is the status line, and the range when there is one.
    const std::string reason = std::regex_replace(head, std::regex("\r\nContent-Range: "), ", for ");
    EXPECT_THAT(log.TakeProblems(), ElementsAre("download file: /f,error->HTTP/1.1 " + reason));
    EXPECT_FALSE(FileExists(data + "/f"));
  }
  for (const char* store : {"/whole", "/all-of-it"}) {
    // Both stores list the same record. Without removing the file and the local list, the second
    // pass would find itself up to date and report "0/0 ".
    RemoveFile(data + "/f");
    RemoveFile(data + "/version.txt");
    UpLoader::RemoteUrl = server.Url(store);
    EXPECT_EQ(Update(), "1/1 ") << store;
    EXPECT_EQ(ReadFile(data + "/f"), "file");
  }
}

TEST_F(HotUpdateTest, MD5TextsAreComparedExactlyAndOthersAreOpaque) {
  store.Publish({{"/a", "1"}});
  Update();
  store.Put("/b", "anything");
  // The text for "/a" is the digest of "1" in capitals. It differs from the recorded text, so the
  // file is fetched again, yet the content still passes the check. "v2" has not the form of a
  // digest, so "anything" is accepted for it. The spaces around 99 are gone from the saved list.
  store.Put("/version.txt", "/a#C4CA4238A0B923820DCC509A6F75849B#1\n/b#v2# 99 ");
  EXPECT_EQ(Update(), "1/2 2/2 ");
  EXPECT_EQ(ReadFile(data + "/version.txt"), "/a#C4CA4238A0B923820DCC509A6F75849B#1\n/b#v2#99\n");
}

// The host's own files are in error only in the remote list: an older player took them from the store, and its
// local list, which forgets them, must not stop every later update.
TEST_F(HotUpdateTest, ALineInErrorStopsEverythingInEitherList) {
  // The file that the name "/../outside" would reach from the data folder. It is read again at the
  // end, to show that no run replaced or removed it.
  const std::string outside = folder.Write("outside", "kept");
  store.Put("/a", "1");
  // Each entry becomes the second line of a list. Among them are lines with a field too few or too
  // many, a name given twice and names that leave the folder or name no file. The suffix s keeps
  // the bytes after a zero byte, where a plain literal would end. A host's own name with a size
  // that is no number is here because it is an error in the local list too.
  const std::string damaged[] = {""s,
                                 "/b#1"s,
                                 "/b#m#-1"s,
                                 "/b#m#1#"s,
                                 "/a#m#1"s,
                                 "b#m#1"s,
                                 "/../outside#m#1"s,
                                 "/b\0#m#1"s,
                                 "/account.txt#m#x"s,
                                 "/#m#1"s,
                                 "//.#m#1"s};
  const std::string hostOwned[] = {"/version.txt#m#1"s,     "//./version.txt#m#1"s,   "/account.txt#m#1"s,
                                   "/./localdata.txt#m#1"s, "/preferences.json#m#1"s, "/LogRecord.text#m#1"s,
                                   "/browser/cookies#m#1"s, "/LogRecord.text/x#m#1"s, "/account.txt/a/b#m#1"s,
                                   "/version.txt/x#m#1"s};
  // The two arrays differ in length and so in type; spans let one loop take both.
  for (const auto& lines : {std::span<const std::string>(damaged), std::span<const std::string>(hostOwned)}) {
    for (const std::string& line : lines) {
      // The empty entry makes this list end in a line break, which counts as an empty second line:
      // a remote list has no break after its last line.
      store.Put("/version.txt", "/a#m#1\n" + line);
      EXPECT_EQ(Update(), "failed ") << line;
      EXPECT_THAT(log.TakeProblems(), ElementsAre("remote version file error at line:2", "remote version error"));
      // The address of the data tells which array is being read. In a local list the host's own
      // names are forgotten and raise no error, so the second half does not apply to them.
      if (lines.data() == hostOwned) continue;

      store.Put("/version.txt", "/a#m#1");
      // The remote list is correct now, so the error can only come from the local one. The break
      // after the line matters: without it the line would count as torn and be dropped, and no
      // error would be reported.
      WriteFile(data + "/version.txt", "/a#m#1\n" + line + "\n");
      EXPECT_EQ(Update(), "failed ") << line;
      EXPECT_THAT(log.TakeProblems(), ElementsAre("local version file error at line:2", "local version error"));
    }
  }
  EXPECT_EQ(ReadFile(outside), "kept");

  // A list is UTF-8 only: a byte-order mark belongs to the first name.
  for (const std::string& list : {"\xEF\xBB\xBF/a#m#1"s, "\xFF\xFE/\0a\0#\0m\0#\0001\0"s}) {
    store.Put("/version.txt", list);
    EXPECT_EQ(Update(), "failed ");
    EXPECT_THAT(log.TakeProblems(), ElementsAre("remote version file error at line:1", "remote version error"));
  }
}

TEST_F(HotUpdateTest, ATornLastLineIsDroppedBeforeTheNextAppend) {
  store.Put("/a", "1");
  store.Put("/b", "2");
  store.Put("/version.txt", "/a#m#1\n/b#m#1");
  // A last line without its line break counts as torn even when its three fields look complete, as
  // the second text shows. Appending straight after "/a#m" would join two records into one line.
  // Both cases must end in the same two whole lines, without a second record for "/b".
  for (const char* torn : {"/a#m", "/a#m#1\n/b#m#1"}) {
    WriteFile(data + "/version.txt", torn);
    Update();
    EXPECT_EQ(ReadFile(data + "/version.txt"), "/a#m#1\n/b#m#1\n");
  }
}

// An older data folder may list the host's own files among its content. Their records are forgotten: nothing is
// fetched for them and their files, the host's now, stay as they are.
TEST_F(HotUpdateTest, ALocalRecordOfTheHostsOwnFilesIsForgottenAndItsFileKept) {
  store.Publish({{"/a", "1"}, {"/b", "2"}});
  Update();
  const std::string list = ReadFile(data + "/version.txt");
  const size_t second = list.find("/b#");
  const std::string own[] = {"/account.txt", "/browser/cookies", "/LogRecord.text", "/preferences.json"};
  for (const std::string& name : own) folder.Write("data" + name, "the host's");
  // The foreign records are woven in before "/a", between the two real ones and after "/b", so
  // that forgetting them is tried at the start, in the middle and at the end of the list.
  WriteFile(data + "/version.txt", fmt::format("{0}#m#1\n{1}{2}#m#1\n{3}{4}#m#1\n{5}#m#1\n", own[0],
                                               list.substr(0, second), own[1], list.substr(second), own[2], own[3]));

  store.Publish({{"/a", "1"}, {"/b", "changed"}});
  EXPECT_EQ(Update(), "1/1 ");
  EXPECT_THAT(store.TakeRequests(), ElementsAre("/store/version.txt", "/store/b"));
  EXPECT_THAT(log.TakeProblems(), testing::Each(HasSubstr("is the host's own: it is forgotten")));
  for (const std::string& name : own) EXPECT_EQ(ReadFile(data + name), "the host's") << name;
  // The line for "/a" is unchanged, the new one for "/b" follows it, and none of the four
  // forgotten names has been written back.
  EXPECT_EQ(ReadFile(data + "/version.txt"), list.substr(0, second) + VersionListOf({{"b", "changed"}}) + "\n");
  EXPECT_EQ(Update(), "0/0 ");
}

// Where one edition has a folder, a later one may have a file of the same name, and the other way round. The leftover
// in the way goes just before the new file is saved, and so does a folder that only the leftovers of an earlier run
// left behind; the next start finds nothing to do.
TEST_F(HotUpdateTest, AFileAndAFolderTradePlacesBetweenEditions) {
  using Editions = std::vector<TestStore::Files>;
  // Each case lists its editions and the progress expected of the last one. In the third, "/m/ab"
  // begins with the same letters as "/m/a" but does not lie beneath it, so it must be neither
  // removed nor fetched. In the fifth, the second edition removes the only file below "/m/a", and
  // the third needs that name for a file.
  const std::pair<Editions, const char*> cases[] = {
      {{{{"/m/a/b", "1"}, {"/z", "1"}}, {{"/m/a", "2"}, {"/z", "1"}}}, "1/1 "},
      {{{{"/m/a", "1"}, {"/z", "1"}}, {{"/m/a/b", "2"}, {"/z", "1"}}}, "1/1 "},
      {{{{"/m/a/b/c", "1"}, {"/m/a/d", "1"}, {"/m/ab", "1"}}, {{"/m/ab", "1"}, {"/m/a", "2"}}}, "1/1 "},
      {{{{"/m/a", "1"}}, {{"/m/a/b/c", "2"}, {"/m/a/d", "3"}}}, "1/2 2/2 "},
      {{{{"/m/a/b/c", "1"}}, {{"/z", "1"}}, {{"/z", "1"}, {"/m/a", "2"}}}, "1/1 "},
  };
  for (const auto& [editions, reports] : cases) {
    RemoveFolder(data, true);
    CreateFolder(data);
    const TestStore::Files& last = editions.back();
    for (const TestStore::Files& edition : editions) {
      store.Publish(edition);
      const std::string done = Update();
      // The loop variable refers to the element itself, so comparing addresses finds the last
      // edition. The earlier ones only have to succeed.
      if (&edition == &last) {
        EXPECT_EQ(done, reports) << edition.begin()->first;
      } else {
        EXPECT_THAT(done, Not(HasSubstr("failed")));
      }
    }
    EXPECT_EQ(Update(), "0/0 ") << last.begin()->first;
    auto files = FilesIn(data);
    // The list is the updater's own file and no part of an edition; what remains must match the
    // edition in names and contents.
    files.erase("/version.txt");
    EXPECT_TRUE(files == last) << last.begin()->first;
  }
}

TEST_F(HotUpdateTest, AFileThatCannotBeWrittenFailsTheRunUnrecorded) {
  store.Publish({{"/a/b", "1"}});
  // This file stands where a folder is needed, but no record names it. Unlike a leftover it is not
  // cleared away, so the save fails, and the list is not even created for a file that was never
  // stored.
  WriteFile(data + "/a", "in the way");
  EXPECT_EQ(Update(), "failed ");
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("cannot create")));
  EXPECT_FALSE(FileExists(data + "/version.txt"));
}

TEST_F(HotUpdateTest, StoredPathsAndSaving) {
  // The script below reaches the setting through GameConfigProject.instance, so an object with
  // that component has to exist first.
  Spawn(R"({"components": [{"type": "GameConfigProject"}]})");
  Scripts().SetGlobal("data", Box(data));
  // With the setting off, a path comes back unchanged. With it on, each folder and file name is
  // encoded by itself, so "a/b.bytes" becomes "QPYQ==/QPYg==.bytes" with its slash and extension
  // in place. Only the last extension survives: "b.c.d" is stored like "b" with ".d". A part that
  // cannot be decoded turns into an empty name, while one shorter than the prefix raises an error.
  // The third argument of SaveFile appends, so two calls leave "ab".
  Lua(R"(
    local Files = LuaBridge.FileUtility
    equal(Files.EncryptFilePath "a/b.bytes", "a/b.bytes")
    LuaBridge.GameConfigProject.instance.assetBundleFilePathEncrypt = true
    for plain, stored in pairs { ["a/b.bytes"] = "QPYQ==/QPYg==.bytes", ["/???"] = "QP/QPPz8_" } do
      equal({ Files.EncryptFilePath(plain), Files.DecryptFilePath(stored) }, { stored, plain })
    end
    equal({ Files.EncryptFilePath "a/b.c.d", Files.EncryptFilePath "a.", Files.DecryptFilePath "QP!/QPYQ==" }, { "QPYQ==/QPYg==.d", "QPYQ==", "/a" })
    raises("shorter", Files.DecryptFilePath, "Q")

    assert(Files.SaveFile(data .. "/new/file", "a", true) and Files.SaveFile(data .. "/new/file", "b", true))
    equal({ CMasterTool.LoadFile(data .. "/new/file"), Files.SaveFile(data .. "/new", "text") }, { "ab", false })
  )");
  // The one problem comes from the last SaveFile, whose target is a folder: it returns false and
  // logs the reason.
  EXPECT_EQ(log.TakeProblems().size(), 1u);
}

}  // namespace
}  // namespace parlour
