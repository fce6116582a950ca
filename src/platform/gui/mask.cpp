/*
 * Tells CanvasBatch what kind of change a mask makes: switching one on or off, or its graphic's
 * visibility, alters the structure, while a new rectangle alters the look.
 */
#include "platform/gui/mask.h"

#include "platform/gui/canvas_batch.h"

namespace parlour {

void RectMask::OnEnable() { CanvasBatch::StructureChanged(); }
void RectMask::OnDisable() { CanvasBatch::StructureChanged(); }
void RectMask::OnRectChanged() { CanvasBatch::LookChanged(); }

void Mask::Describe(TypeBuilder<Mask, UiBehaviour>& type) {
  type.Property("showGraphic", &Mask::ShowsGraphic, &Mask::SetShowGraphic, kSaved | kScript);
}

void Mask::SetShowGraphic(bool shows) {
  // Setting the value it already has costs no rebuild.
  if (std::exchange(_showGraphic, shows) != shows) CanvasBatch::StructureChanged();
}

void Mask::OnEnable() { CanvasBatch::StructureChanged(); }
void Mask::OnDisable() { CanvasBatch::StructureChanged(); }

}  // namespace parlour
