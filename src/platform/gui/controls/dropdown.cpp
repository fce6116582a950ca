/*
 * Shows the chosen option in a caption and builds a temporary list when opened. Show copies the
 * inactive template, raises the copy and a blocker over the canvas, fills the list with a toggle
 * for each option, and only then activates it. A changed toggle, a click on the blocker or a
 * cancel closes the list through Hide. `_list` doubles as the open state, and `_value` is clamped
 * against `options` whenever it is read, because the options can be changed directly.
 */
#include "platform/gui/controls/dropdown.h"

#include "platform/gui/canvas.h"
#include "platform/gui/controls/button.h"
#include "platform/gui/controls/scroll_view.h"
#include "platform/gui/layout/layout_element.h"

namespace parlour {
namespace {

/// Above whatever the views use.
constexpr int kListOrder = 30000;

// Reuses a component that is already there, since a copy of the template may bring its own.
template <class T>
T& Ensure(SceneObject& object) {
  T* component = object.GetComponent<T>();
  return component ? *component : object.AddComponent<T>();
}

/// Takes the object out of the layout and the drawing order around it.
void Raise(SceneObject& object, const Canvas& around, int order) {
  Canvas& canvas = Ensure<Canvas>(object);
  // The override gives the object its own place in the sorting layer of `around`, independent of
  // where it stands in the hierarchy.
  canvas.SetOverrideSorting(true);
  canvas.sortingLayerName = around.sortingLayerName;
  canvas.sortingOrder = order;
  Ensure<GraphicRaycaster>(object);
  Ensure<LayoutElement>(object).SetIgnoreLayout(true);
}

/// The canvas whose sorting layer counts for the transform.
Canvas* SortingCanvas(const Transform& transform) {
  Canvas* canvas = Canvas::Around(transform);
  // A nested canvas that does not override sorting defers to the one around its parent, so the
  // search climbs until it meets a root or an override.
  if (!canvas || canvas->IsRoot() || canvas->OverridesSorting()) return canvas;
  return SortingCanvas(*canvas->GetTransform().Parent());
}

void Display(const Dropdown::Option* option, const Ref<Text>& text, const Ref<Image>& image) {
  if (text) text->SetText(option ? option->text : "");
  if (!image) return;
  image->SetSprite(option ? option->image : nullptr);
  // The image is enabled only while it has a sprite, so an option without one shows no picture.
  image->SetEnabled(image->GetSprite());
}

/// Mirrors the list to the other side of its parent when it would reach below the canvas.
void KeepOnCanvas(RectTransform& list, const RectTransform& canvas) {
  if (canvas.PointToLocal(list.WorldCorners()[0]).y >= canvas.GetRect().y) return;
  // Each new minimum comes from the old maximum, so the two stay in order: anchors at y 0 and 0.25
  // become 0.75 and 1. A list with anchors at y 0, a pivot at y 1 and a position of -2 hangs below
  // its parent; it gets anchors at 1, a pivot at 0 and a position of 2, and stands above it.
  const auto mirrored = [](Vector2 share, Vector2 from) { return Vector2(share.x, 1 - from.y); };
  const Vector2 min = list.AnchorMin();
  const Vector2 max = list.AnchorMax();
  list.SetAnchorMin(mirrored(min, max));
  list.SetAnchorMax(mirrored(max, min));
  list.SetPivot(mirrored(list.Pivot(), list.Pivot()));
  list.SetAnchoredPosition(list.AnchoredPosition() * Vector2(1, -1));
}

}  // namespace

void Dropdown::Option::Describe(TypeBuilder<Option, Object>& type) {
  type.Factory([](std::string text, Ref<Sprite> image) { return New<Option>(text, image); },
               Defaults(std::string(), Value()))
      .Names("text, image")
      .Field("text", &Option::text, kSaved | kScript | kShorthand)
      .Field("image", &Option::image, kSaved | kScript);
}

void Dropdown::OptionList::Describe(TypeBuilder<OptionList, Object>& type) {
  type.Constructor<>().Field("options", &OptionList::options, kScript);
}

void Dropdown::Item::Describe(TypeBuilder<Item, UiBehaviour>& type) {
  type.Field("text", &Item::text, kSaved).Field("image", &Item::image, kSaved);
}

void Dropdown::Item::OnCancel(EventData&) {
  // The list is placed beside the template, so the dropdown is looked for among the parents; with
  // none there, the cancel does nothing.
  if (auto* dropdown = GetComponentInParent<Dropdown>()) dropdown->Hide();
}

void Dropdown::Describe(TypeBuilder<Dropdown, Selectable>& type) {
  type.Field("template", &Self::listTemplate, kSaved | kScript)
      .Field("captionText", &Self::captionText, kSaved | kScript)
      .Field("captionImage", &Self::captionImage, kSaved | kScript)
      .Field("itemText", &Self::itemText, kSaved | kScript)
      .Field("itemImage", &Self::itemImage, kSaved | kScript)
      .Field("options", &Self::options, kSaved | kScript)
      .Property("value", &Self::GetValue, &Self::SetValue, kSaved | kScript)
      .Field("onValueChanged", &Self::onValueChanged, kSaved | kScript)
      .Property("isOpen", &Self::IsOpen)
      .Method("SetValueSilently", &Self::SetValueSilently)
      .Names("value")
      .Method("AddOptions", &Self::AddOptions)
      .Names("added")
      .Method("AddOptions",
              [](Self& self, const OptionList& list) {
                // The option objects are shared with the given list, not copied.
                self.options.insert(self.options.end(), list.options.begin(), list.options.end());
                self.RefreshCaption();
              })
      .Names("list")
      .Method("ClearOptions", &Self::ClearOptions)
      .Method("RefreshCaption", &Self::RefreshCaption)
      .Method("Show", &Self::Show)
      .Method("Hide", &Self::Hide);
}

void Dropdown::SetValue(int value) {
  // This is the clamped value, so with three options and a value of 2, setting 7 gives 2 again and
  // invokes nothing.
  const int before = GetValue();
  SetValueSilently(value);
  if (_value != before) onValueChanged->Invoke(_value);
}

void Dropdown::SetValueSilently(int value) {
  _value = Allowed(value);
  RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<Value>& added) {
  for (const Value& each : added) {
    if (const auto* text = each.If<std::string>()) {
      options.push_back(New<Option>(*text));
    } else if (auto* sprite = Cast<Sprite>(each.AsObject())) {
      options.push_back(New<Option>("", sprite));
    } else {
      // Whatever is neither a text nor a sprite has to hold an Option, and that same object is
      // added.
      options.push_back(&Unbox<Option&>(each));
    }
  }
  RefreshCaption();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Without options the clamp gives 0, and clearing does not invoke `onValueChanged`.
  SetValueSilently(0);
}

void Dropdown::RefreshCaption() {
  // Before the dropdown is awake its caption is left alone; OnEnable refreshes it later.
  if (IsAwake()) Display(options.empty() ? nullptr : options[GetValue()].Get(), captionText, captionImage);
}

void Dropdown::Show() {
  // Null when the dropdown is not live, is open already or has no canvas around it, and then Show
  // does nothing.
  const Ref<Canvas> canvas = IsLive() && !IsOpen() ? SortingCanvas(GetTransform()) : nullptr;
  if (!canvas) return;
  MarkTemplateItem();
  const Ref<SceneObject> list = &listTemplate->Owner().Instantiate(listTemplate->Parent());
  // Set before the list is filled, so that from here on IsOpen holds and Close can find the copy.
  _list = list;
  list->SetName("List");
  Raise(*list, *canvas, kListOrder);
  AddBlocker(*canvas);
  const Ref<Toggle> chosen = FillList(*list);
  // This has to follow FillList, which may shorten the list: the final height decides whether it
  // reaches below the canvas.
  KeepOnCanvas(list->GetRectTransform(), canvas->Root().GetRectTransform());

  list->SetActive(true);
  if (!chosen) return;
  if (auto* view = list->GetComponentInChildren<ScrollView>(); view && options.size() > 1) {
    // The first option gives 1 and the last 0; index 1 of five gives 1 - 1/4 = 0.75. A single
    // option would make the divisor 0, hence the check of the size.
    view->SetNormalizedPosition(1, 1 - static_cast<float>(GetValue()) / static_cast<float>(options.size() - 1));
  }
  chosen->Select();
}

// Besides closing the list, this brings the selection back to the dropdown, which Close by itself
// does not do.
void Dropdown::Hide() {
  if (!IsOpen()) return;
  Close();
  Select();
}

void Dropdown::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) Show();
}

void Dropdown::OnSubmit(EventData&) {
  if (IsUsable()) Show();
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  if (listTemplate) listTemplate->Owner().SetActive(false);
  RefreshCaption();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

// Runs before Show creates anything, so an unusable template throws without leaving a half-built
// list. Marking the template at each opening also picks up changes to `itemText` and `itemImage`.
void Dropdown::MarkTemplateItem() {
  if (!listTemplate) throw Error("the dropdown \"{}\" has no template", Name());
  listTemplate->Owner().SetActive(false);
  const auto* toggle = listTemplate->GetComponentInChildren<Toggle>(true);
  const Transform* content = toggle ? toggle->GetTransform().Parent() : nullptr;
  // FillList resizes the toggle's parent, so that parent must be a rectangle belonging to the
  // template.
  if (!content || !content->IsInside(*listTemplate) || !content->AsRect()) {
    throw Error("the template of the dropdown \"{}\" has no toggle inside a rectangle", Name());
  }
  Item& item = Ensure<Item>(toggle->Owner());
  item.text = itemText;
  item.image = itemImage;
}

// The list is still inactive, so nothing in it wakes or runs a script.
Toggle* Dropdown::FillList(SceneObject& list) {
  Item& model = *Ref(list.GetComponentInChildren<Item>(true));
  const RectTransform& modelRect = model.GetRectTransform();
  RectTransform& content = *modelRect.Parent()->AsRect();
  const float step = modelRect.Size().y;
  // Half of what the content is taller than its item: a content of 28 around an item of 20 leaves
  // 4 above and below.
  const float margin = std::max(0.0f, (content.Size().y - step) / 2);
  const bool fitsList = &content == &list.GetTransform();

  Toggle* chosen = nullptr;
  for (int index = 0; index < std::ssize(options); ++index) {
    Item& item = SceneObject::Instantiate(model, &content);
    item.SetName(fmt::format("Item {}", index));
    item.Owner().SetActive(true);
    Display(options[index].Get(), item.text, item.image);

    RectTransform& rect = item.GetRectTransform();
    // Anchored to the content's top edge, the items keep their height and place when the content
    // is resized below.
    rect.SetAnchorMin({rect.AnchorMin().x, 1});
    rect.SetAnchorMax({rect.AnchorMax().x, 1});
    rect.SetSizeDelta({rect.SizeDelta().x, step});
    // With a margin of 4, a step of 20 and a pivot at y 0.5, the first item lies at -14 and the
    // second at -34.
    rect.SetAnchoredPosition(
        {rect.AnchoredPosition().x, -margin - step * (static_cast<float>(index + 1) - rect.Pivot().y)});

    Toggle& toggle = *Ref(item.GetComponent<Toggle>());
    // Set silently and before the listener is added, so that marking the current option does not
    // count as a choice.
    toggle.SetOnSilently(index == GetValue());
    if (toggle.IsOn()) chosen = &toggle;
    // The new state is ignored: turning the chosen toggle off picks its option as well and closes
    // the list. Hide comes first, so listeners of `onValueChanged` find the list closed, and the
    // dropdown is checked again because hiding may have ended it.
    toggle.onValueChanged->AddListener([dropdown = Ref(this), index](bool) {
      if (dropdown) dropdown->Hide();
      if (dropdown) dropdown->SetValue(index);
    });
  }
  // The model was needed as the source of the copies; now it stays in the list unseen.
  model.Owner().SetActive(false);

  const float height = 2 * margin + step * static_cast<float>(options.size());
  content.SetSize({content.Size().x, height});
  RectTransform& frame = list.GetRectTransform();
  const RectTransform* view = fitsList ? nullptr : content.Parent()->AsRect();
  // Three options with a step of 20 and a margin of 4 need 68, so a view of 100 takes 32 off the
  // list. A view that is too short leaves the list as it is. When the list is itself the content,
  // SetSize has already fitted it.
  if (view) frame.SetSizeDelta(frame.SizeDelta() - Vector2(0, std::max(0.0f, view->Size().y - height)));
  return chosen;
}

void Dropdown::AddBlocker(Canvas& around) {
  SceneObject& blocker = SceneObject::Create("Blocker", &around.Root().GetTransform());
  _blocker = &blocker;
  blocker.SetLayer(Owner().Layer());
  RectTransform& rect = blocker.MakeRectTransform();
  // Anchors at 0 and 1 with no extra size stretch the blocker over the whole root canvas.
  rect.SetAnchorMin(Vector2(0));
  rect.SetAnchorMax(Vector2(1));
  rect.SetSizeDelta(Vector2(0));
  // One below the list, so that the list stays in front of the blocker and can be clicked.
  Raise(blocker, around, kListOrder - 1);
  // The clear image shows nothing, but gives the pointer a graphic to hit.
  blocker.AddComponent<Image>().SetColor(Color::Clear());

  Button& button = blocker.AddComponent<Button>();
  button.navigable = false;
  button.onClick->AddListener([dropdown = Ref(this)] {
    if (dropdown) dropdown->Hide();
  });
}

void Dropdown::Close() {
  // Both members are emptied before anything is destroyed, so a nested call finds nothing left to
  // close.
  for (const Ref<SceneObject>& part : {std::exchange(_list, nullptr), std::exchange(_blocker, nullptr)}) {
    if (!part) continue;
    part->Destroy();
    part->SetActive(false);
  }
}

}  // namespace parlour
