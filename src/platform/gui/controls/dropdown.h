#pragma once

#include "platform/gui/controls/toggle.h"
#include "platform/gui/image.h"
#include "platform/gui/text/text.h"

namespace parlour {

/// Shows one of its options, and on a click a list of them all to choose from.
///
/// The list is a copy of `listTemplate`, an inactive object that has, inside a content rectangle, one item with a
/// toggle. The item is copied for every option, and the list shrinks when they do not fill it.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
  PARLOUR_CLASS(Dropdown, Selectable, "Engine.UI.Dropdown");

  class Option : public Object {
    PARLOUR_CLASS(Option, Object, "Engine.UI.Dropdown.Option");

    explicit Option(std::string text = {}, Ref<Sprite> image = nullptr)
        : text(std::move(text)), image(std::move(image)) {}

    std::string text;
    Ref<Sprite> image;
  };

  class OptionList : public Object {
    PARLOUR_CLASS(OptionList, Object, "Engine.UI.Dropdown.OptionList");

    std::vector<Ref<Option>> options;
  };

  /// Marks an item, so that its copies know their own parts.
  class Item : public UiBehaviour, public CancelHandler {
    PARLOUR_CLASS(Item, UiBehaviour, "Engine.UI.Dropdown.Item");

    void OnCancel(EventData& event) override;

    Ref<Text> text;
    Ref<Image> image;
  };

  PARLOUR_EVENT(ChangeEvent, "Engine.UI.Dropdown.ChangeEvent", int);

  /// The index of the chosen option; 0 when there are none.
  int GetValue() const { return Allowed(_value); }
  void SetValue(int value);
  void SetValueSilently(int value);

  /// Each is an Option, a text or a sprite.
  void AddOptions(const std::vector<Value>& added);
  void ClearOptions();
  /// Shows the chosen option; for after changing `options` directly.
  void RefreshCaption();

  bool IsOpen() const { return static_cast<bool>(_list); }
  /// Throws when the template is unusable.
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(EventData& event) override;
  void OnCancel(EventData&) override { Hide(); }

  Ref<RectTransform> listTemplate;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  /// Parts of the template's item.
  Ref<Text> itemText;
  Ref<Image> itemImage;
  std::vector<Ref<Option>> options;
  Ref<ChangeEvent> onValueChanged = New<ChangeEvent>();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Allowed(int value) const { return std::max(0, std::min(value, static_cast<int>(options.size()) - 1)); }
  void MarkTemplateItem();
  Toggle* FillList(SceneObject& list);
  void AddBlocker(Canvas& around);
  void Close();

  int _value = 0;
  Ref<SceneObject> _list;
  /// Covers the canvas under the list, and closes it on a click.
  Ref<SceneObject> _blocker;
};

}  // namespace parlour
