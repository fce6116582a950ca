#include "player/options.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "base/error.h"
#include "base/text.h"

namespace parlour {
namespace {

constexpr int kLargestSide = 8192;
constexpr double kLongestStep = 60;

std::string SampleFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "sample/app";
}

std::string UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fmt::format("{}/parlour", data);
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw Error("there is no home folder: give --data");
  return fmt::format("{}/.local/share/parlour", home);
}

void ReadSize(const std::string& text, Options& options) {
  const auto sides = Split(text, 'x');
  options.width = ParseNumber<int>(sides.front()).value_or(0);
  options.height = ParseNumber<int>(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  if (sides.size() != 2 || shorter < 1 || longer > kLargestSide) {
    throw Error("--size: expected WxH, each from 1 to {}, got \"{}\"", kLargestSide, text);
  }
}

void ReadSetting(const std::string& text, Options& options) {
  const size_t sign = text.find('=');
  if (sign == 0 || sign == text.npos) throw Error("--set: expected KEY=VALUE");
  options.settings.emplace_back(text.substr(0, sign), text.substr(sign + 1));
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  std::optional<std::string> application, data, size;
  std::vector<std::string> settings;

  CLI::App parser("Starts, updates and runs a mahjong and card-game service's Lua games.", "parlour");
  parser.add_option("--app", application, "The application folder (default: the sample's)")->type_name("DIR");
  parser.add_option("--data", data, "The persistent data folder (default: the user's)")->type_name("DIR");
  parser.add_option("--set", settings, "Overrides a build setting")->type_name("KEY=VALUE")->allow_extra_args(false);
  parser.add_option("--size", size, "The screen in pixels (default: 750x1334)")->type_name("WxH");
  parser.add_flag("--headless", options.headless, "Draws off screen, with no sound device");
  parser.add_option("--frames", options.frames, "Quits after so many frames")->type_name("N");
  parser.add_option("--fixed-step", options.fixedStep, "Runs frames unpaced, each of this much game time")
      ->type_name("SECONDS");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(parser.help().c_str(), stdout);
    return std::nullopt;
  }

  options.applicationFolder = application ? *application : SampleFolder();
  options.dataFolder = data ? *data : UserDataFolder();
  for (const std::string& setting : settings) ReadSetting(setting, options);
  if (size) ReadSize(*size, options);
  if (options.frames && *options.frames < 0) throw Error("--frames: expected 0 or more");
  if (options.fixedStep && !(*options.fixedStep > 0 && *options.fixedStep <= kLongestStep)) {
    throw Error("--fixed-step: expected more than 0 and at most {} seconds", kLongestStep);
  }
  return options;
}

}  // namespace parlour
