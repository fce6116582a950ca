/*
 * Tracks what has changed about a drawn object and passes on no more than is needed. A change of
 * shape or colour queues a mesh rebuild, a change of tint or material only moves the look stamp,
 * and coming, going or maskability tells the batch that its structure changed. Sizes are reported
 * apart from these, through one signal that all graphics share.
 */
#include "platform/gui/graphic.h"

#include "base/log.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_batch.h"
#include "platform/gui/mesh_effect.h"
#include "platform/gui/rebuild_queue.h"

namespace parlour {

void Graphic::Describe(TypeBuilder<Graphic, UiBehaviour>& type) {
  type.Property("color", &Graphic::GetColor, &Graphic::SetColor, kSaved | kScript)
      .Property("tint", &Graphic::Tint, &Graphic::SetTint, kScript)
      .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial, kSaved | kScript)
      .Field("raycastTarget", &Graphic::raycastTarget, kSaved | kScript)
      .Property("mainTexture", &Graphic::MainTexture)
      .Property("canvas", &Graphic::GetCanvas)
      .Property("rectTransform", &Graphic::GetRectTransform)
      .Method("SetNativeSize", &Graphic::SetNativeSize)
      .Method("MarkMeshDirty", &Graphic::MarkMeshDirty)
      .Method("MarkLayoutDirty", &Graphic::MarkLayoutDirty);
}

Signal<RectTransform&>& Graphic::LayoutDirtied() {
  // Made on first use, so it is ready even for code that runs during static initialisation.
  static Signal<RectTransform&> signal;
  return signal;
}

void Graphic::SetTint(Color tint) {
  if (std::exchange(_tint, tint) != tint) LookChanged();
}

void Graphic::SetMaterial(Ref<Material> material) {
  // Not compared with the old one, so setting the same material again still counts as a change.
  _material = std::move(material);
  LookChanged();
}

Canvas* Graphic::GetCanvas() const { return Canvas::Around(GetTransform()); }

void Graphic::MarkMeshDirty() {
  // Liveness is tested first. Were the flag set on a graphic that is not live, nothing would be
  // queued, and the mark made when it is enabled would be ignored.
  if (IsLive() && !std::exchange(_meshDirty, true)) RebuildQueue::AddMesh(*this);
}

void Graphic::MarkLayoutDirty() {
  if (IsLive()) LayoutDirtied().Emit(GetRectTransform());
}

void Graphic::OnEnable() {
  CanvasBatch::StructureChanged();
  MarkMeshDirty();
  MarkLayoutDirty();
}

void Graphic::OnDisable() {
  CanvasBatch::StructureChanged();
  // Raised directly, because MarkLayoutDirty stays silent for a graphic that is no longer live.
  LayoutDirtied().Emit(GetRectTransform());
}

void Graphic::OnParentChanged() {
  MarkMeshDirty();
  MarkLayoutDirty();
}

void Graphic::TakeSize(Vector2 size) {
  RectTransform& rect = GetRectTransform();
  // The anchors are brought together first, so that the size delta is the whole size.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(size);
}

void Graphic::FillMesh(MeshBuilder& mesh) {
  const Rect& rect = GetRectTransform().GetRect();
  if (rect.width > 0 && rect.height > 0) mesh.AddQuad(rect, Color32::From(_color));
}

void Graphic::RebuildMesh() {
  _mesh.Clear();
  Guarded([this] {
    FillMesh(_mesh);
    // An overridden FillMesh may have destroyed the graphic, and then its effects are left alone.
    // The look still changes below, as the mesh was cleared.
    if (IsDestroyed()) return;
    for (MeshEffect* effect : Owner().GetComponents<MeshEffect>()) {
      if (effect->IsLive()) effect->ModifyMesh(_mesh);
    }
  });
  LookChanged();
}

void Graphic::LookChanged() {
  ++_lookStamp;
  CanvasBatch::LookChanged();
}

void MaskableGraphic::Describe(TypeBuilder<MaskableGraphic, Graphic>& type) {
  type.Property("maskable", &MaskableGraphic::IsMaskable, &MaskableGraphic::SetMaskable, kSaved | kScript);
}

void MaskableGraphic::SetMaskable(bool maskable) {
  if (std::exchange(_maskable, maskable) != maskable) CanvasBatch::StructureChanged();
}

}  // namespace parlour
