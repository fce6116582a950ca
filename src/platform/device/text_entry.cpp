/*
 * Hands text input, the caret's place and the clipboard to SDL while its video subsystem is up;
 * without it the clipboard falls back on a string of the app's own and the rest does nothing on
 * the device.
 */
#include "platform/device/text_entry.h"

#include <SDL.h>

#include <memory>

#include "base/utf.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"

namespace parlour {
namespace {

std::string ownClipboard;

bool HasWindowSystem() { return SDL_WasInit(SDL_INIT_VIDEO); }

}  // namespace

void TextEntry::Begin() {
  if (HasWindowSystem()) SDL_StartTextInput();
}

void TextEntry::End() {
  if (HasWindowSystem()) SDL_StopTextInput();
  if (!Input::Composition().empty()) InputFeed::Compose("");
}

void TextEntry::PlaceCaret(const Rect& area) {
  SDL_Window* window = HasWindowSystem() ? SDL_GetKeyboardFocus() : nullptr;
  if (!window) return;
  int height = 0;
  SDL_GetWindowSize(window, nullptr, &height);
  const float scale = height / Screen::Size().y;
  // SDL counts y down from the window's top, Screen up from the bottom. In a window 500 high with
  // a Screen 1000 high, an area whose top is at 900 lands at 500 - 450 = 50.
  const SDL_Rect place{RoundToInt(area.x * scale), RoundToInt(height - area.Max().y * scale),
                       RoundToInt(area.width * scale), RoundToInt(area.height * scale)};
  SDL_SetTextInputRect(&place);
}

void Clipboard::Describe(TypeBuilder<Clipboard>& type) { type.StaticProperty("text", &Text, &SetText); }

std::string Clipboard::Text() {
  if (!HasWindowSystem()) return ownClipboard;
  // SDL leaves the buffer to the caller, who must release it with SDL_free.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? DecodeUtf8(text.get()) : "";
}

void Clipboard::SetText(std::string_view text) {
  ownClipboard = DecodeUtf8(text);
  if (HasWindowSystem() && SDL_SetClipboardText(ownClipboard.c_str()) != 0) {
    throw Error("cannot write to the clipboard: {}", SDL_GetError());
  }
}

}  // namespace parlour
