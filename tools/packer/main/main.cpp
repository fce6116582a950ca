/*
 * Runs the packer from the command line. Help ends with 0, a bad command line with 2, and a
 * mistake in the content with 1, its message going to the error stream.
 */
#include <CLI/CLI.hpp>

#include "packer/packer.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"

#ifdef __SANITIZE_ADDRESS__
// The SVG renderer keeps its font caches for the life of the process, in a form that looks leaked.
extern "C" [[gnu::visibility("default")]] int __lsan_is_turned_off() { return 1; }
#endif

namespace {

constexpr int kMistake = 1;
constexpr int kBadUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  std::string source;
  std::string output;
  CLI::App parser("Turns content sources into an application folder and an update store.", "parlour_pack");
  parser.add_option("source", source, "The folder that holds app/ and store/")->required();
  parser.add_option("output", output, "The folder in which app/ and store/ are replaced")->required();
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(parser.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "parlour_pack: %s\n", error.what());
    return kBadUsage;
  }
  try {
    // Pack loads assets, which needs a living World. The clock is declared first so that it
    // outlives the World that is given it.
    const parlour::ManualClock clock;
    const parlour::World world(clock);
    parlour::Pack(source, output);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "parlour_pack: %s\n", error.what());
    return kMistake;
  }
}
