#pragma once

#include "platform/meta/describe.h"

namespace parlour {

/// A key that has a character goes by the ASCII code of that character without Shift. A phone's back key is Escape.
// clang-format off
enum class KeyCode {
  None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = ' ',
  Quote = '\'', Comma = ',', Minus, Period, Slash,
  Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Semicolon = ';', Equals = '=', LeftBracket = '[', Backslash, RightBracket, Backquote = '`',
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Menu,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

PARLOUR_DESCRIPTION(KeyCode, "Engine.KeyCode");

}  // namespace parlour
