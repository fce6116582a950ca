#include "platform/gui/layout/layout_rebuilder.h"

#include <unordered_set>

#include "platform/gui/graphic.h"
#include "platform/gui/layout/content_size_fitter.h"
#include "platform/gui/layout/layout_group.h"
#include "platform/gui/rebuild_queue.h"
#include "platform/meta/event.h"

namespace parlour {
namespace {

/// The root of the layout that is being rebuilt, which its own changes do not make dirty again.
const RectTransform* rebuilding = nullptr;

/// One of the sizes of an object, as its sources bid for it.
struct Wish {
  void Bid(float bid, int bidPriority) {
    if (!(bid >= 0) || bidPriority < priority) return;
    size = bidPriority > priority ? bid : std::max(size, bid);
    priority = bidPriority;
  }

  float size = 0;
  int priority = std::numeric_limits<int>::min();
};

bool ControlsLayout(const Transform& transform) {
  return FindLive<LayoutGroup>(transform) || FindLive<ContentSizeFitter>(transform);
}

bool IsInGroup(const Transform& transform) { return transform.Parent() && FindLive<LayoutGroup>(*transform.Parent()); }

void Arrange(const Transform& transform, int axis) {
  if (auto* fitter = FindLive<ContentSizeFitter>(transform)) fitter->Fit(axis);
  auto* group = FindLive<LayoutGroup>(transform);
  if (!group) return;
  group->Arrange(axis);
  for (const Transform* child : transform.Children()) Arrange(*child, axis);
}

/// The rectangles that the layout below `transform` drives: those that its fitters size and its groups place.
void GatherDriven(const Transform& transform, std::vector<Ref<RectTransform>>& driven,
                  std::unordered_set<const RectTransform*>& seen) {
  const auto note = [&](RectTransform* rect) {
    if (seen.insert(rect).second) driven.emplace_back(rect);
  };
  if (FindLive<ContentSizeFitter>(transform)) note(transform.AsRect());
  auto* group = FindLive<LayoutGroup>(transform);
  if (!group) return;
  for (RectTransform* member : group->Members()) note(member);
  for (const Transform* child : transform.Children()) GatherDriven(*child, driven, seen);
}

void ArrangeBothAxes(RectTransform& root) {
  struct Scope {
    ~Scope() { rebuilding = outer; }
    const RectTransform* outer;
  } const scope{std::exchange(rebuilding, &root)};
  Arrange(root, 0);
  Arrange(root, 1);
}

void Rebuild(RectTransform& root) {
  ArrangeBothAxes(root);
  EventBase& reapplied = RectTransform::Reapplied();
  if (reapplied.IsEmpty()) return;
  // Listeners hear of the finished layout, and may change or destroy what they hear of: what they change is laid out
  // again like any other change.
  std::vector<Ref<RectTransform>> driven;
  std::unordered_set<const RectTransform*> seen;
  GatherDriven(root, driven, seen);
  for (const Ref<RectTransform>& rect : driven) {
    if (rect) reapplied.RaiseGuarded(std::array{Box(static_cast<Object&>(*rect))});
  }
}

}  // namespace

void LayoutRebuilder::Describe(TypeBuilder<LayoutRebuilder>& type) {
  type.Static("MarkDirty", &MarkDirty)
      .Names("rect")
      .Static("RebuildNow", &RebuildNow)
      .Names("rect")
      .Static("PreferredSize",
              [](const RectTransform& rect) { return Vector2(Measure(rect, 0).preferred, Measure(rect, 1).preferred); })
      .Names("rect");
}

LayoutSizes LayoutRebuilder::Measure(const RectTransform& rect, int axis) {
  Wish min, preferred, flexible;
  for (Component* component : rect.Owner().Components()) {
    auto* behaviour = Cast<Behaviour>(component);
    auto* source = behaviour && behaviour->IsLive() ? Cast<LayoutSource>(behaviour) : nullptr;
    if (!source) continue;
    const LayoutSizes sizes = source->Measure(axis);
    min.Bid(sizes.min, source->LayoutPriority());
    preferred.Bid(sizes.preferred, source->LayoutPriority());
    flexible.Bid(sizes.flexible, source->LayoutPriority());
  }
  return {min.size, std::max(min.size, preferred.size), flexible.size};
}

void LayoutRebuilder::MarkDirty(RectTransform& rect) {
  RectTransform* root = &rect;
  while (IsInGroup(*root)) root = root->Parent()->AsRect();
  if (root != rebuilding && ControlsLayout(*root)) RebuildQueue::AddLayout(*root, &Rebuild);
}

void LayoutRebuilder::RebuildNow(RectTransform& rect) {
  rect.Owner().Walk(false, [&](SceneObject& object) {
    RectTransform* each = object.GetTransform().AsRect();
    if (each && (each == &rect || !IsInGroup(*each))) Rebuild(*each);
    return true;
  });
}

void LayoutBehaviour::OnEnable() {
  // Until something takes part in a layout, what graphics ask for matters to nobody.
  static const Connection following = Graphic::LayoutDirtied().Connect(&LayoutRebuilder::MarkDirty);
  MarkDirty();
}

void LayoutBehaviour::MarkDirty() {
  if (IsLive()) LayoutRebuilder::MarkDirty(GetRectTransform());
}

}  // namespace parlour
