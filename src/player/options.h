#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace parlour {

struct Options {
  std::string applicationFolder;
  std::string dataFolder;
  std::vector<std::pair<std::string, std::string>> settings;
  int width = 750;
  int height = 1334;
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<double> fixedStep;
};

/// Nothing when the help was asked for and has been printed. Throws for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace parlour
