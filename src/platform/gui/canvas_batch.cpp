/*
 * Turns the hierarchy below a sorted canvas into few draw calls, redoing only the stages whose
 * inputs changed. Gather flattens the tree into items and clips; Draw then has TakeChanges compare
 * looks and placements, lets Compose rebuild the mesh and runs if needed, and plays the runs back.
 * Two counters shared by all batches announce changes, and each batch remembers the sums it last
 * saw. Items hold plain pointers into the scene, so Gather must come before Draw, as Canvas::Batch
 * arranges.
 */
#include "platform/gui/canvas_batch.h"

#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/mask.h"
#include "platform/render/painter.h"

namespace parlour {
namespace {

uint64_t structureCount = 0;
uint64_t lookCount = 0;

template <class T>
T* LiveOn(const Transform& node) {
  // Looks past components that are not live, so one that is switched off does not hide a live one
  // after it.
  for (Component* component : node.Owner().Components()) {
    if (T* found = Cast<T>(component); found && found->IsLive()) return found;
  }
  return nullptr;
}

/// Whether each triangle takes one world unit to one texel on each axis, and whole units to whole texels. Places and
/// texture coordinates pass through floats, so they are allowed a small fraction of a texel.
bool TexelPerUnit(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Vector2 textureSize) {
  constexpr float kTolerance = 1.0f / 1024;
  const auto near = [](float value, float goal) { return std::abs(value - goal) <= kTolerance; };
  // Of three corners that are not in line, texel = ±unit + a whole number on an axis for each holds everywhere
  // between them.
  const auto fits = [&](const uint32_t* corners, int axis, float sign) {
    const auto offset = [&](uint32_t corner) {
      // With a texture 64 wide, u 0.25 at x 10 is texel 16, offset 6. A corner with u 0.5 at x 26
      // gives 32 - 26 = 6 and fits; at x 42 it gives -10 and does not.
      return vertices[corner].uv[axis] * textureSize[axis] - sign * vertices[corner].position[axis];
    };
    const float first = offset(corners[0]);
    return near(first, std::round(first)) && near(offset(corners[1]), first) && near(offset(corners[2]), first);
  };
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    for (int axis = 0; axis < 2; ++axis) {
      // Each axis may run either way, so a mirrored image qualifies too.
      if (!fits(&indices[i], axis, 1) && !fits(&indices[i], axis, -1)) return false;
    }
  }
  return true;
}

}  // namespace

void CanvasBatch::StructureChanged() { ++structureCount; }
void CanvasBatch::LookChanged() { ++lookCount; }

void CanvasBatch::Gather() {
  const uint64_t structure = structureCount + Transform::StructureCount();
  if (std::exchange(_structure, structure) == structure) return;
  _items.clear();
  _clips.clear();
  // Forgetting both sums forces the next TakeChanges to report a change. The sum over a new set of
  // items could otherwise happen to equal the old one.
  _worldChanges.reset();
  _ownChanges.reset();

  // The walk below starts at the canvas itself, so a group further up has to be found first or its
  // fade would be lost. Clips from above are left out on purpose: the walk starts with kNoClip.
  const CanvasGroup* group = nullptr;
  for (const Transform* above = _canvas.GetTransform().Parent(); above && !group; above = above->Parent()) {
    group = LiveOn<CanvasGroup>(*above);
  }
  GatherFrom(_canvas.GetTransform(), {.canvas = &_canvas, .group = group, .clip = kNoClip});
}

// The inherited item is a copy, so what one branch sets does not reach its siblings. Parents are
// pushed before their children, which gives the drawing order.
void CanvasBatch::GatherFrom(const Transform& node, Item inherited) {
  if (!node.Owner().ActiveInHierarchy()) return;
  if (Canvas* canvas = node.GetComponent<Canvas>(); canvas && &node != &_canvas.GetTransform()) {
    // A canvas that is off hides all below it; one that overrides sorting is left to its own
    // batch.
    if (!canvas->IsLive() || canvas->OverridesSorting()) return;
    inherited.canvas = canvas;
  }
  if (const auto* group = LiveOn<CanvasGroup>(node)) inherited.group = group;

  if (Graphic* graphic = LiveOn<Graphic>(node)) {
    const Mask* mask = LiveOn<Mask>(node);
    _items.push_back({graphic, node.AsRect(), inherited.canvas, inherited.group,
                      graphic->IsMaskable() ? inherited.clip : kNoClip, !mask || mask->ShowsGraphic()});
    // Added after the graphic's own item, so a mask's graphic is cut by the clips around it but
    // not by itself. Without a live graphic there is no shape, and the Mask clips nothing.
    if (mask) inherited.clip = AddClip(inherited.clip, *node.AsRect(), graphic);
  }
  if (node.ChildCount() == 0) return;
  if (LiveOn<RectMask>(node)) inherited.clip = AddClip(inherited.clip, *node.AsRect(), nullptr);
  for (const Transform* child : node.Children()) GatherFrom(*child, inherited);
}

int CanvasBatch::AddClip(int outer, const RectTransform& rect, const Graphic* shape) {
  _clips.push_back({outer, &rect, shape});
  // A clip's outer one is already in the list, so its index is lower. ChangeClip relies on that.
  return static_cast<int>(_clips.size()) - 1;
}

bool CanvasBatch::TakeChanges() {
  const uint64_t worldChanges = lookCount + Transform::MoveCount();
  // The first test is cheap and covers the whole scene; only when something somewhere has changed
  // are this canvas's own stamps added up.
  if (std::exchange(_worldChanges, worldChanges) == worldChanges) return false;

  uint64_t ownChanges = 0;
  bool faded = false;
  const CanvasGroup* group = nullptr;
  float alpha = 1;
  // Both loops run to the end even after a change is found, because they also refresh the alphas
  // and areas that Compose uses.
  for (Item& item : _items) {
    ownChanges += item.graphic->LookStamp() + item.rect->PlacementStamp();
    // The effect is looked up only where the group differs from the previous item's: groups A, A,
    // B cost two climbs, not three.
    if (std::exchange(group, item.group) != item.group)
      alpha = group ? CanvasGroup::EffectAt(group->GetTransform()).alpha : 1;
    faded |= std::exchange(item.groupAlpha, alpha) != alpha;
  }
  bool resized = false;
  for (Clip& clip : _clips) {
    ownChanges += clip.rect->PlacementStamp();
    resized |= std::exchange(clip.area, clip.rect->GetRect()) != clip.rect->GetRect();
  }
  return std::exchange(_ownChanges, ownChanges) != ownChanges || faded || resized;
}

IndexRange CanvasBatch::Append(const MeshBuilder& mesh, const Matrix4& placement, Color tint) {
  const IndexRange range{static_cast<uint32_t>(_indices.size()), static_cast<uint32_t>(mesh.Indices().size())};
  const auto base = static_cast<uint32_t>(_vertices.size());
  const bool tinted = tint != Color::White();
  // Indices are shifted past the vertices already there: after 8 vertices, a mesh's index 2
  // becomes 10.
  for (const uint32_t index : mesh.Indices()) _indices.push_back(base + index);
  for (const Vertex& vertex : mesh.Vertices()) {
    _vertices.push_back({MultiplyPoint(placement, vertex.position),
                         tinted ? Color32::From(vertex.color.ToColor() * tint) : vertex.color, vertex.uv, vertex.uv2});
  }
  return range;
}

void CanvasBatch::Compose() {
  _runs.clear();
  _vertices.clear();
  _indices.clear();
  for (const Item& item : _items) {
    const Graphic& graphic = *item.graphic;
    const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * item.groupAlpha);
    // Skipped before the runs are touched, so an invisible graphic does not split its neighbours
    // into separate draw calls.
    if (!item.shown || tint.a <= 0 || graphic.GetMesh().Indices().empty()) continue;
    const IndexRange range = Append(graphic.GetMesh(), item.rect->LocalToWorld(), tint);
    Material* material = graphic.GetMaterial();
    Texture* texture = graphic.MainTexture();
    const DrawShortcuts shortcuts{TexelPerUnit(_vertices, std::span(_indices).subspan(range.first, range.count),
                                               texture ? texture->Size() : Vector2(1))};
    Run* last = _runs.empty() ? nullptr : &_runs.back();
    // Only the last run may grow, since joining an earlier one would put the graphic beneath those
    // between. Looks A, A, B, A make three runs.
    if (last && last->material == material && last->texture == texture && last->clip == item.clip) {
      last->range.count += range.count;
      last->shortcuts.texelPerUnit &= shortcuts.texelPerUnit;
    } else {
      _runs.push_back({material, texture, item.clip, range, shortcuts});
    }
  }

  // Clip shapes follow all the items: indices between two items would break the unbroken range
  // that a growing run depends on.
  MeshBuilder quad;
  for (Clip& clip : _clips) {
    quad.Clear();
    quad.AddQuad(clip.area, {});
    clip.range = Append(clip.shape ? clip.shape->GetMesh() : quad, clip.rect->LocalToWorld(), Color::White());
  }
  _mesh.Upload(_vertices, _indices);
}

void CanvasBatch::Draw(Painter& painter) {
  // TakeChanges stands first so that it runs even when there is no mesh yet; Compose needs its
  // results.
  if (TakeChanges() || !_mesh.Exists()) Compose();
  int clip = kNoClip;
  for (const Run& run : _runs) {
    ChangeClip(painter, std::exchange(clip, run.clip), run.clip);
    painter.Draw(_mesh, run.range, run.material ? *run.material : *_defaultMaterial, run.texture.Get(), Matrix4(1),
                 run.shortcuts);
  }
  // Pops whatever the last run left, so that the painter ends without this canvas's clips.
  ChangeClip(painter, clip, kNoClip);
}

// A clip comes after those around it, so of two different ones the later cannot enclose the earlier.
void CanvasBatch::ChangeClip(Painter& painter, int from, int to) {
  // With clips 1 and 2 both inside 0, going from 1 to 2 pops 1, finds 0 in common and pushes 2;
  // clip 0 stays throughout.
  if (from > to) {
    painter.PopClip();
    ChangeClip(painter, _clips[from].outer, to);
  } else if (from < to) {
    const Clip& clip = _clips[to];
    ChangeClip(painter, from, clip.outer);
    if (clip.shape) {
      painter.PushShapeClip(_mesh, clip.range, clip.shape->MainTexture());
    } else {
      painter.PushRectClip(clip.rect->WorldCorners(), _mesh, clip.range);
    }
  }
}

}  // namespace parlour
