#include "platform/device/key_code.h"

namespace parlour {

void Description<KeyCode>::Describe(TypeBuilder<KeyCode>& type) {
  using enum KeyCode;
  // clang-format off
  type.Constants<KeyCode>({
      {"None", None}, {"Backspace", Backspace}, {"Tab", Tab}, {"Return", Return}, {"Escape", Escape}, {"Space", Space},
      {"Quote", Quote}, {"Comma", Comma}, {"Minus", Minus}, {"Period", Period}, {"Slash", Slash}, {"Digit0", Digit0},
      {"Digit1", Digit1}, {"Digit2", Digit2}, {"Digit3", Digit3}, {"Digit4", Digit4}, {"Digit5", Digit5},
      {"Digit6", Digit6}, {"Digit7", Digit7}, {"Digit8", Digit8}, {"Digit9", Digit9}, {"Semicolon", Semicolon},
      {"Equals", Equals}, {"LeftBracket", LeftBracket}, {"Backslash", Backslash}, {"RightBracket", RightBracket},
      {"Backquote", Backquote}, {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E}, {"F", F}, {"G", G}, {"H", H},
      {"I", I}, {"J", J}, {"K", K}, {"L", L}, {"M", M}, {"N", N}, {"O", O}, {"P", P}, {"Q", Q}, {"R", R}, {"S", S},
      {"T", T}, {"U", U}, {"V", V}, {"W", W}, {"X", X}, {"Y", Y}, {"Z", Z}, {"Delete", Delete}, {"Up", Up},
      {"Down", Down}, {"Left", Left}, {"Right", Right}, {"Home", Home}, {"End", End}, {"PageUp", PageUp},
      {"PageDown", PageDown}, {"Insert", Insert}, {"Menu", Menu}, {"LeftShift", LeftShift}, {"RightShift", RightShift},
      {"LeftControl", LeftControl}, {"RightControl", RightControl}, {"LeftAlt", LeftAlt}, {"RightAlt", RightAlt},
      {"F1", F1}, {"F2", F2}, {"F3", F3}, {"F4", F4}, {"F5", F5}, {"F6", F6}, {"F7", F7}, {"F8", F8}, {"F9", F9},
      {"F10", F10}, {"F11", F11}, {"F12", F12},
  });
  // clang-format on
}

}  // namespace parlour
