#pragma once

#include <map>

#include "support/process.h"
#include "support/scratch_folder.h"

namespace parlour {

/// The built program of that name, and a file of the project.
std::string ProgramPath(std::string_view name);
std::string SourcePath(std::string_view relative);
/// The source of tests/support/checks.lua.
std::string_view LuaChecks();

/// An application for the real player whose start scene runs one script, which sees every class and the checks.
/// The script runs as a routine; when it ends the player quits.
class TestApp {
 public:
  /// `resources` are further built-in resources, by their paths.
  explicit TestApp(std::string_view script, std::map<std::string, std::string> resources = {});

  /// The same on the client's own road: the sources are packed, GameInit updates from the store, and the script runs
  /// from "init/main" and sees only what the registry holds. `sources` are further files as the packer takes them, such
  /// as "store/bundles/hall.bytes/Hall.template.json"; the store is "store" and the start configuration "conf.txt".
  /// `settings` are further build settings, as members of a JSON object.
  static TestApp Client(std::string_view script, const std::map<std::string, std::string>& sources = {},
                        std::string_view settings = "") {
    return {script, sources, settings};
  }

  /// The player with this application's folders, and then `options`.
  std::vector<std::string> Command(std::vector<std::string> options = {"--headless", "--fixed-step", "0.02"}) const;
  /// Runs it headless to its end and returns the log. Fails the test unless the script ended and no problem was logged.
  std::string Run(const std::vector<std::string>& moreOptions = {}) const;

  /// Holds "app", "data" and "lua".
  const ScratchFolder folder;

 private:
  TestApp(std::string_view script, const std::map<std::string, std::string>& sources, std::string_view settings);
};

/// Fails the test when a player's log holds an error, an assertion or an exception.
void ExpectNoProblems(const std::string& log);

/// Whether the player's resident memory measures what it holds, so that a test may bound its growth. Under a sanitizer
/// it measures the sanitizer as much: the address checker lets freed blocks go from its quarantine in waves of some
/// 70 MiB; the thread checker's shadow of what the player has touched swings by 30 MiB, and the first time it names the
/// player's frames in a report that it suppresses, at a moment that the threads decide, it reads the player's debug
/// information and keeps 13 to 60 MiB of it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kResidentMemoryIsThePlayers = false;
#else
inline constexpr bool kResidentMemoryIsThePlayers = true;
#endif

}  // namespace parlour
