/*
 * Draws the page's pictures as a texture and carries pointer, wheel and key input to the page, in
 * the page's own pixels. The page is held weakly, so input that comes after it has closed goes
 * nowhere. A press claims the surface for one pointer until that is released or the surface is
 * disabled. It also selects the surface, which begins text entry and lets keystrokes through.
 */
#include "platform/providers/browser/page_surface.h"

#include <cstring>

#include "base/utf.h"
#include "platform/device/text_entry.h"
#include "platform/gui/events/event_system.h"

namespace parlour {
namespace {

constexpr std::pair<KeyCode, PageKey> kPageKeys[] = {
    {KeyCode::Backspace, PageKey::Backspace},
    {KeyCode::Tab, PageKey::Tab},
    {KeyCode::Return, PageKey::Return},
    {KeyCode::Delete, PageKey::Delete},
    {KeyCode::Up, PageKey::Up},
    {KeyCode::Down, PageKey::Down},
    {KeyCode::Left, PageKey::Left},
    {KeyCode::Right, PageKey::Right},
    {KeyCode::Home, PageKey::Home},
    {KeyCode::End, PageKey::End},
    {KeyCode::PageUp, PageKey::PageUp},
    {KeyCode::PageDown, PageKey::PageDown},
};

// Divides the alpha back out: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0
// would divide by zero, and the minimum catches a channel greater than its alpha.
void StoreStraight(uint32_t argb, uint8_t* rgba) {
  const uint32_t alpha = argb >> 24;
  for (const int shift : {16, 8, 0}) {
    const uint32_t channel = argb >> shift & 0xFF;
    *rgba++ = static_cast<uint8_t>(alpha == 0xFF || alpha == 0 ? channel : std::min(channel * 0xFF / alpha, 0xFFu));
  }
  *rgba = static_cast<uint8_t>(alpha);
}

void SendKeystroke(BrowserPage& page, const Keystroke& stroke) {
  for (const char32_t character : ToUtf32(stroke.text)) page.SendCharacter(character, false);
  for (const auto& [code, key] : kPageKeys) {
    if (stroke.key == code) page.SendKey(key, stroke.shift, stroke.control);
  }
  if (stroke.control && stroke.key >= KeyCode::A && stroke.key <= KeyCode::Z) {
    page.SendCharacter(static_cast<char32_t>(stroke.key), true);
  }
}

}  // namespace

void PageSurface::SetPicture(const uint8_t* pixels, int width, int height, int stride) {
  if (!_picture || _picture->Size() != Vector2(width, height)) SetTexture(_picture = New<Texture2D>(width, height));
  _converted.resize(size_t{4} * width * height);
  uint8_t* target = _converted.data();
  // The picture's rows run from the top and the texture's from the bottom, so the last row is
  // copied first.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x, target += 4) {
      uint32_t argb;
      // Copied bytewise, since the pixels need not be aligned for a 32-bit read.
      std::memcpy(&argb, pixels + ptrdiff_t{y} * stride + ptrdiff_t{x} * 4, sizeof argb);
      StoreStraight(argb, target);
    }
  }
  _picture->SetBytes(_picture->Bounds(), _converted);
  SetColor(Color::White());
}

void PageSurface::FollowMouse() {
  const auto hover = Input::HoverPosition();
  // The new position is kept even while a pointer is down, when OnDrag sends the moves instead.
  if (std::exchange(_hover, hover) != hover && hover && !_pointer) Send(PagePointer::Action::Move, false, *hover);
}

void PageSurface::OnPointerDown(PointerEventData& event) {
  // Further pointers are ignored until the first is released.
  if (_pointer || !event.IsPrimary()) return;
  _pointer = event.pointerId;
  Send(PagePointer::Action::Press, event.pointerId >= 0, event.position);
  EventSystem::SetSelected(&Owner());
}

void PageSurface::OnDrag(PointerEventData& event) {
  if (_pointer == event.pointerId) Send(PagePointer::Action::Move, event.pointerId >= 0, event.position);
}

void PageSurface::OnPointerUp(PointerEventData& event) {
  if (_pointer != event.pointerId) return;
  _pointer.reset();
  Send(PagePointer::Action::Release, event.pointerId >= 0, event.position);
}

void PageSurface::OnScroll(PointerEventData& event) {
  if (Input::IsKeyHeld(KeyCode::LeftControl) || Input::IsKeyHeld(KeyCode::RightControl)) {
    onZoom(event.scrollDelta.y);
  } else if (const auto target = page.lock()) {
    const glm::ivec2 point = PagePoint(event.position);
    target->SendWheel(point.x, point.y, event.scrollDelta.x, event.scrollDelta.y);
  }
}

void PageSurface::OnSelect(EventData&) {
  _selected = true;
  TextEntry::Begin();
}

void PageSurface::OnDeselect(EventData&) {
  if (std::exchange(_selected, false)) TextEntry::End();
}

void PageSurface::OnUpdateSelected(EventData& event) {
  event.Use();
  if (const auto target = page.lock()) {
    for (const Keystroke& stroke : Input::Keystrokes()) SendKeystroke(*target, stroke);
  }
}

void PageSurface::OnDisable() {
  RawImage::OnDisable();
  _pointer.reset();
  // Clearing the flag first keeps End to one call for each Begin, even if taking the selection
  // away below leads to OnDeselect.
  if (std::exchange(_selected, false)) TextEntry::End();
  if (EventSystem::Selected() == &Owner()) EventSystem::SetSelected(nullptr);
}

glm::ivec2 PageSurface::PagePoint(Vector2 screenPoint) const {
  // With the corner at (100, 700), the screen point (130, 650) is the page point (30, 50).
  const Vector3 upperLeft = GetRectTransform().WorldCorners()[1];
  return {Truncate(screenPoint.x - upperLeft.x), Truncate(upperLeft.y - screenPoint.y)};
}

void PageSurface::Send(PagePointer::Action action, bool isFinger, Vector2 screenPoint) const {
  const glm::ivec2 point = PagePoint(screenPoint);
  if (const auto target = page.lock()) target->SendPointer({action, isFinger, point.x, point.y});
}

}  // namespace parlour
