/*
 * Fills the script table of a view and orders the canvases and renderers inside it relative to the
 * view's own canvas. SetLayers serves the listed CanvasData entries, SetRendererSortingOrder the
 * RendererSorting components that enlisted on waking, and both get their numbers from
 * OrderAfterView. The results are not kept up to date, so both have to be called again after the
 * canvas's order changes.
 */
#include "client/ui/game_module.h"

#include <algorithm>

namespace parlour {

void CanvasData::Describe(TypeBuilder<CanvasData, Object>& type) {
  type.Constructor<>()
      .Field("type", &Self::type, kSaved | kScript)
      .Field("canvas", &Self::canvas, kSaved | kScript)
      .Field("renderer", &Self::renderer, kSaved | kScript)
      .Field("sortLayer", &Self::sortLayer, kSaved | kScript);
}

void GameModule::Describe(TypeBuilder<GameModule, GameEventSource>& type) {
  type.Field("componentCache", &Self::componentCache, kSaved | kScript)
      .Field("m_canvasList", &Self::m_canvasList, kSaved | kScript)
      .Field("canvasRoot", &Self::canvasRoot, kScript)
      .Field("rendererSortingList", &Self::rendererSortingList, kScript)
      .Method("InitComponent", &Self::InitComponent)
      .Names("viewTable")
      .Method("SetLayers", &Self::SetLayers)
      .Method("SetRendererSortingOrder", &Self::SetRendererSortingOrder);
}

void GameModule::InitComponent(Table& viewTable) {
  viewTable.Set("transformRoot", GetTransform());
  canvasRoot = GetComponent<Canvas>();
  if (canvasRoot) viewTable.Set("canvasRoot", canvasRoot);
  // The loop goes through a copy of the list, so a change to componentCache on the way does not
  // disturb it.
  for (const Ref<ComponentCache>& cache : std::vector(componentCache.items)) {
    if (cache) cache->SetCacheToLua(viewTable);
  }
}

void GameModule::SetLayers() {
  for (const Ref<CanvasData>& entry : m_canvasList.items) {
    if (!entry) continue;
    // The type alone decides: an entry marked as a renderer but without one is skipped, even if it
    // has a canvas.
    if (entry->type == SortOrderType::renderer && entry->renderer) {
      entry->renderer->sortingOrder = OrderAfterView(entry->sortLayer);
    } else if (entry->type == SortOrderType::canvas && entry->canvas) {
      entry->canvas->SetOverrideSorting(true);
      entry->canvas->sortingOrder = OrderAfterView(entry->sortLayer);
    }
  }
}

void GameModule::SetRendererSortingOrder() {
  for (const Ref<RendererSorting>& sorting : rendererSortingList.items) {
    if (sorting && sorting->renderer) sorting->renderer->sortingOrder = OrderAfterView(sorting->initialSortLayer);
  }
}

void GameModule::AddRendererSorting(RendererSorting& sorting) {
  // This only enlists, once for each component; the order is applied by the next
  // SetRendererSortingOrder.
  if (!std::ranges::count(rendererSortingList.items, Ref(&sorting))) rendererSortingList.Ensure().push_back(&sorting);
}

int GameModule::OrderAfterView(int offset) {
  if (!canvasRoot) canvasRoot = GetComponent<Canvas>();
  // With the canvas at 100, an offset of 5 gives 105. Without a canvas the offset itself is the
  // order.
  return WrappingSum(canvasRoot ? canvasRoot->sortingOrder : 0, offset);
}

void RendererSorting::Describe(TypeBuilder<RendererSorting, ScriptComponent>& type) {
  type.Field("initialSortLayer", &Self::initialSortLayer, kSaved)
      .Field("renderer", &Self::renderer, kSaved)
      .Field("gameModule", &Self::gameModule, kSaved);
}

void RendererSorting::Wake() {
  if (!renderer) renderer = GetComponent<Renderer>();
  if (!renderer) throw Error("{} has no renderer to sort", Name());
  // This has to be read before the view sets the order. A renderer at 3 under a canvas at 100 goes
  // to 103, and taking that for the offset would give 203.
  initialSortLayer = renderer->sortingOrder;
  if (gameModule) gameModule->AddRendererSorting(*this);
}

}  // namespace parlour
