#include "hostile/targets/fuzz_targets.h"
#include "packer/file_tree.h"
#include "support/test_app.h"
#include "support/ui_test.h"

namespace parlour {
namespace {

using FuzzCasesTest = UiTest;

// The sanitizers judge this one: it holds the fuzzers' seeds, and every input that ever brought a reader down.
TEST_F(FuzzCasesTest, NoKeptInputBringsItsReaderDown) {
  for (const FuzzTarget& target : FuzzTargets()) {
    const FileTree cases = ReadTree(SourcePath(fmt::format("tests/hostile/cases/{}", target.name)));
    EXPECT_FALSE(cases.empty()) << target.name;
    for (const auto& [name, bytes] : cases) Feed(target, bytes);
  }
  log.TakeProblems();
}

}  // namespace
}  // namespace parlour
