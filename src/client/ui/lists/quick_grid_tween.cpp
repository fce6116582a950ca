/*
 * Brings the cells of a grid into their places with a delayed slide and, when `alpha` is below 1,
 * a fade. Play hides a cell and picks its delay by the grid's tween type; the slide's callbacks
 * then show the cell and report its arrival. The cell marked as last ends the run through Finish,
 * Update does so when that report is missing, and Stop cuts the run short. `isTweening` marks the
 * run, and `_slides` keeps its tweens until they are dropped together.
 */
#include "client/ui/lists/quick_grid_tween.h"

#include <algorithm>

#include "client/ui/lists/quick_grid.h"
#include "platform/gui/canvas_group.h"
#include "platform/motion/tweens.h"

namespace parlour {
namespace {

constexpr float kSecondsUntilGroupGoes = 0.1f;

}  // namespace

void QuickGridTweenBase::Describe(TypeBuilder<QuickGridTweenBase, ScriptComponent>& type) {
  type.Field("interval", &Self::interval, kSaved | kScript)
      .Field("lineRowDelay", &Self::lineRowDelay, kSaved | kScript)
      .Field("cellDelay", &Self::cellDelay, kSaved | kScript)
      .Field("alpha", &Self::alpha, kSaved | kScript)
      .Field("posType", &Self::posType, kSaved | kScript)
      .Field("offset", &Self::offset, kSaved | kScript)
      .Field("easeType", &Self::easeType, kSaved | kScript)
      .Field("isTweening", &Self::isTweening, kScript | kReadOnly);
}

void QuickGridTweenBase::Play(int index, QuickGridItemBase& cell, Vector2 position, bool isLast) {
  // Ending an earlier slide can run its completion and so clear `isTweening`, which is why the
  // flag is set afterwards.
  Tweens::Kill(&cell.GetTransform(), true);
  isTweening = true;
  cell.Owner().SetActive(false);
  using enum QuickGrid::GridTweenType;
  switch (config->tweenType) {
    // With a `pageCells` of 6, slot 8 counts as 2 for lines and rows, while a cell tween delays it
    // as 8.
    case Line: return PlayLineTween(index % config->pageCells, cell, position, isLast);
    case Row: return PlayRowTween(index % config->pageCells, cell, position, isLast);
    case Cell: return PlayCellTween(index, cell, position, isLast);
    default: return PlayCustom(index, cell, position, isLast);
  }
}

void QuickGridTweenBase::PlayLineTween(int index, QuickGridItemBase& cell, Vector2 position, bool isLast) {
  Slide(cell, position, LineDelay(index, cell), isLast).OnStart(Entrance(cell));
}

void QuickGridTweenBase::PlayRowTween(int index, QuickGridItemBase& cell, Vector2 position, bool isLast) {
  Slide(cell, position, LineDelay(index, cell), isLast).OnPlay(Entrance(cell));
}

void QuickGridTweenBase::PlayCellTween(int index, QuickGridItemBase& cell, Vector2 position, bool isLast) {
  Slide(cell, position, cellDelay * static_cast<float>(index), isLast).OnPlay(Entrance(cell));
}

float QuickGridTweenBase::LineDelay(int index, const QuickGridItemBase& cell) const {
  return lineRowDelay * static_cast<float>(cell.line) + cellDelay * static_cast<float>(index);
}

Vector2 QuickGridTweenBase::GetFormPos(Vector2 position) const {
  // For an offset of (0, -100) and a place of (50, -200), Offset gives (50, -300), OffsetX (50,
  // -100), OffsetY (0, -300) and Pos (0, -100).
  switch (posType) {
    case PosType::Offset: return offset + position;
    case PosType::OffsetX: return {position.x + offset.x, offset.y};
    case PosType::OffsetY: return {offset.x, position.y + offset.y};
    default: return offset;
  }
}

Tween& QuickGridTweenBase::Slide(QuickGridItemBase& cell, Vector2 position, float delay, bool isLast) {
  // From() makes the given point the start and the cell's present position the end, so the cell
  // must already stand in its place.
  Tween& slide = Tweens::LocalPosition(cell.GetTransform(), {GetFormPos(position), 0}, interval).From();
  _slides.emplace_back(&slide);
  return slide.SetDelay(delay).SetEase(easeType).OnComplete([self = Ref(this), cell = Ref(&cell), isLast] {
    if (self && cell) self->OnSlideComplete(*cell, isLast);
  });
}

Action QuickGridTweenBase::Entrance(QuickGridItemBase& cell) const {
  return [object = Ref(&cell.Owner()), from = alpha, duration = interval] {
    if (!object) return;
    object->SetActive(true);
    if (!(from < 1)) return;
    CanvasGroup* group = object->GetComponent<CanvasGroup>();
    Tweens::Fade(group ? *group : object->AddComponent<CanvasGroup>(), from, duration).From();
  };
}

void QuickGridTweenBase::OnSlideComplete(QuickGridItemBase& cell, bool isLast) {
  cell.OnItemTweenComplete();
  if (isLast) Finish();
  // The fade lasts as long as the slide but starts from its callback, so the group is left a
  // moment longer before it goes.
  if (const Ref group = alpha < 1 ? cell.GetComponent<CanvasGroup>() : nullptr) {
    CallAfter(kSecondsUntilGroupGoes, [group] { group ? group->Destroy() : void(); });
  }
}

void QuickGridTweenBase::Finish() {
  // A copy, since the callbacks may change the pool. `isTweening` stays set while they run.
  for (const auto& cell : std::vector(config->Content().items)) {
    if (cell && cell->Owner().Active()) cell->OnAllTweenComplete();
  }
  isTweening = false;
}

// The last cell never reports when it has been destroyed or its binding has failed, and the grid must not stay frozen.
void QuickGridTweenBase::Update() {
  if (_slides.empty() || !std::ranges::all_of(_slides, [](const Ref<Tween>& slide) { return slide->IsDone(); })) return;
  _slides.clear();
  if (isTweening && config) Finish();
}

void QuickGridTweenBase::Stop() {
  // Cells of earlier lines can still be on their way when the last one has arrived.
  if (!isTweening && _slides.empty()) return;
  for (const auto& cell : std::vector(config->Content().items)) {
    if (!cell) continue;
    Tweens::Kill(&cell->GetTransform(), true);
    CanvasGroup* group = alpha < 1 ? cell->GetComponent<CanvasGroup>() : nullptr;
    if (!group) continue;
    // The fade is stopped wherever it is, hence the full alpha set next.
    Tweens::Kill(group);
    group->SetAlpha(1);
  }
  _slides.clear();
  isTweening = false;
}

}  // namespace parlour
