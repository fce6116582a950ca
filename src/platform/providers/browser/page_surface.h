#pragma once

#include "platform/gui/events/event_handlers.h"
#include "platform/gui/raw_image.h"
#include "platform/providers/browser/browser_engine.h"

namespace parlour {

/// Shows a page's picture, and passes the pointer on to the page. A press selects it; then it passes the keys on too.
class PageSurface final : public RawImage,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public DragHandler,
                          public ScrollHandler,
                          public SelectHandler,
                          public DeselectHandler,
                          public UpdateSelectedHandler {
 public:
  /// Takes a picture as PageListener is given it.
  void SetPicture(const uint8_t* pixels, int width, int height, int stride);
  /// Once a frame: no UI event tells where the mouse hovers.
  void FollowMouse();
  bool HasKeys() const { return _selected; }

  std::weak_ptr<BrowserPage> page;
  /// The wheel was turned by so many notches with Control held.
  std::function<void(float)> onZoom;

 private:
  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;
  void OnSelect(EventData& event) override;
  void OnDeselect(EventData& event) override;
  void OnUpdateSelected(EventData& event) override;
  void OnDisable() override;

  glm::ivec2 PagePoint(Vector2 screenPoint) const;
  void Send(PagePointer::Action action, bool isFinger, Vector2 screenPoint) const;

  Ref<Texture2D> _picture;
  std::vector<uint8_t> _converted;
  /// The one pointer that the page follows.
  std::optional<int> _pointer;
  std::optional<Vector2> _hover;
  bool _selected = false;
};

}  // namespace parlour
