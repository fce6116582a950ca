#pragma once

#include "client/ui/component_cache.h"
#include "client/ui/game_event_collector.h"
#include "platform/gui/canvas.h"
#include "platform/render/renderer.h"

namespace parlour {

class RendererSorting;

enum class SortOrderType { canvas, renderer };
PARLOUR_ENUM(SortOrderType, "SortOrderType", {"canvas", canvas}, {"renderer", renderer});

/// A canvas or a renderer inside a view, and how far after the view's own canvas it is drawn.
class CanvasData final : public Object {
  PARLOUR_CLASS(CanvasData, Object, "CanvasData");

  SortOrderType type = SortOrderType::canvas;
  Ref<Canvas> canvas;
  Ref<Renderer> renderer;
  int sortLayer = 0;
};

/// The component at the root of every view.
class GameModule final : public GameEventSource {
  PARLOUR_CLASS(GameModule, GameEventSource, "GameModule");

  /// Writes "transformRoot", "canvasRoot" and the entries of every cache into the scripts' table of the view.
  void InitComponent(Table& viewTable);

  // These two go by the order that the view's own canvas has at the moment.
  void SetLayers();
  void SetRendererSortingOrder();
  void AddRendererSorting(RendererSorting& sorting);

  Absentable<std::vector<Ref<ComponentCache>>> componentCache;
  Absentable<std::vector<Ref<CanvasData>>> m_canvasList;
  Ref<Canvas> canvasRoot;
  Absentable<std::vector<Ref<RendererSorting>>> rendererSortingList;

 private:
  int OrderAfterView(int offset);
};

/// Has its view keep a renderer as far after the view's canvas as the renderer's order was at waking.
class RendererSorting final : public ScriptComponent {
  PARLOUR_CLASS(RendererSorting, ScriptComponent, "RendererSorting");

  int initialSortLayer = 0;
  /// When there is none at waking, it is the one on its own object.
  Ref<Renderer> renderer;
  Ref<GameModule> gameModule;

 private:
  void Wake() override;
};

}  // namespace parlour
