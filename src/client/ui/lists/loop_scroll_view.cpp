/*
 * Shows a long list of data through a small pool of clones that turns like a ring. SetData() sizes
 * the content and the pool, binds the clones and ends in MoveToIndex(); from then on Update()
 * compares the view with the ring and takes at most one step a frame. m_prevPos and m_currentIndex
 * together describe the ring's place, so a step changes both. Binding runs script callbacks, which
 * may call SetData() or MoveToIndex() again; the loops therefore carry a Pass and stop once it is
 * overtaken.
 */
#include "client/ui/lists/loop_scroll_view.h"

#include <algorithm>

namespace parlour {

void LoopScrollView::Describe(TypeBuilder<LoopScrollView, ScriptComponent>& type) {
  type.Field("m_cell", &Self::m_cell, kSaved)
      .Field("m_page", &Self::m_page, kSaved)
      .Field("m_direction", &Self::m_direction, kSaved)
      .Field("m_bufferNo", &Self::m_bufferNo, kSaved)
      .Field("item2Item", &Self::item2Item, kSaved | kScript)
      .Field("OnItemClick", &Self::OnItemClick, kScript)
      .Names("node, event")
      .Field("OnItemPress", &Self::OnItemPress, kScript)
      .Names("node, pressed, event")
      .Field("OnDataChange", &Self::OnDataChange, kSaved | kScript)
      .Field("onValueChanged", &Self::onValueChanged, kSaved | kScript)
      .Field("needItemEvent", &Self::needItemEvent, kSaved | kScript)
      .Field("needCenter", &Self::needCenter, kSaved | kScript)
      .Field("m_currentIndex", &Self::m_currentIndex, kScript)
      .Field("allowDrag", &Self::allowDrag, kSaved | kScript)
      .Property("cellScale", &Self::cellScale)
      .Property("directionPos", &Self::directionPos)
      .Property("scale", &Self::scale)
      .Property("pageCount", &Self::pageCount)
      .Property("pageScale", &Self::pageScale)
      .Property("instantiateSize", &Self::instantiateSize)
      .Property("instantiateCount", &Self::instantiateCount)
      .Property("canDrag", &Self::canDrag)
      .Property("instantiateItems", [](const Self& self) { return self.m_instantiateItems; })
      .Property("maxPrevPos", &Self::maxPrevPos)
      .Method("SetData", &Self::SetData, Defaults(0))
      .Names("data, defaultIndex")
      .Method("MoveToIndex", &Self::MoveToIndex)
      .Names("index")
      .Method("GetBaseNodeByIndex", &Self::GetBaseNodeByIndex)
      .Names("index");
  DescribePositive<&Self::m_cellRect>(type, "m_cellRect");
}

Vector2 LoopScrollView::instantiateSize() {
  // Zero means not worked out yet, so later changes to the page or the buffer have no effect. A
  // vertical page of (4, 3) with a buffer of 2 becomes (6, 3), which makes 18 clones.
  if (m_instantiateSize == Vector2(0)) {
    m_instantiateSize = m_page;
    m_instantiateSize[1 - Axis()] += static_cast<float>(m_bufferNo);
  }
  return m_instantiateSize;
}

float LoopScrollView::maxPrevPos() const {
  // With 10 lines, 4 visible, a buffer of 2 and cells of 100, this is 400. It is negative when the
  // pool has room for more lines than there are, and then the ring never steps forward.
  return (static_cast<float>(LineCount()) - m_page[1 - Axis()] - static_cast<float>(m_bufferNo)) * cellScale();
}

// Searches only the pool, so an index that no clone holds gives null.
LoopBaseNode* LoopScrollView::GetBaseNodeByIndex(int index) const {
  for (const Ref<RectTransform>& cell : m_instantiateItems) {
    LoopBaseNode* node = cell ? cell->GetComponent<LoopBaseNode>() : nullptr;
    if (node && node->index == index) return node;
  }
  return nullptr;
}

// ---- Data ----

/// Data may come before the list has woken.
void LoopScrollView::Prepare() {
  // A set m_scrollRect marks the work as done. It is assigned only after the checks below, so a
  // call that throws can be repeated once the scene is put right.
  if (m_scrollRect) return;
  const Ref view = GetComponentInParent<ScrollView>(true);
  if (!view || !view->content) throw Error("the list \"{}\" lies in no scroll view with a content", Name());
  if (!m_cell || !m_cell->GetComponent<LoopBaseNode>())
    throw Error("the list \"{}\" has no cell with a LoopBaseNode", Name());
  m_scrollRect = view;
  m_scrollRectTrans = GetComponentInParent<RectTransform>(true);
  view->onValueChanged->AddListener([list = Ref(this)](Vector2 position) {
    if (list && list->onValueChanged) list->onValueChanged->Invoke({position, 0});
  });
  view->horizontal = !IsVertical();
  view->vertical = IsVertical();
  m_contentRect = view->content;
  m_initialContentSize = m_contentRect->LocalPosition();
  // The cell serves only as a template; SizePool() activates the clones made from it.
  m_cell->Owner().SetActive(false);
}

void LoopScrollView::SetData(std::vector<Value> data, int defaultIndex) {
  Prepare();
  // These checks come before the state changes, so a setting they refuse leaves the former data in
  // place. Truncating first rejects a page side of 0.5, which would hold no whole cell.
  RequirePositive("m_page", glm::trunc(m_page));
  RequirePositive("m_cellRect", m_cellRect);
  if (m_bufferNo < 0 || instantiateCount() > kMaxPoolSize)
    throw Error("the pool must hold from a page to {} cells", kMaxPoolSize);

  // Overtakes any loop that is still running further up the stack, as when a callback of the
  // former data calls SetData().
  const Pass pass(*this, _passes);
  m_currentIndex = 0;
  m_prevPos = m_lastDirectionPos = 0;
  m_dataCount = static_cast<int>(data.size());
  m_datas = std::move(data);
  // The order matters: PlaceOf() reads the content's size, and in a centred list also the fit and
  // the places that CheckFit() works out.
  SizeContent();
  SizePool();
  CheckFit();
  for (int i = 0; i < std::ssize(m_instantiateItems) && !pass.IsOvertaken(); ++i) {
    // The copy keeps hold of the clone while Bind() runs callbacks that may change the pool. The
    // pass is tested again afterwards, so that an overtaken loop does not move a cell that the
    // newer one has placed.
    const Ref<RectTransform> cell = m_instantiateItems[i];
    if (cell) Bind(*cell, i);
    if (cell && !pass.IsOvertaken()) cell->SetAnchoredPosition(PlaceOf(i));
  }
  if (!pass.IsOvertaken()) MoveToIndex(defaultIndex);
}

void LoopScrollView::SizeContent() {
  // A list that fits on one page still takes the whole page's extent. Otherwise 10 items at 3 per
  // line make 4 lines.
  const float lines = pageCount() < m_dataCount ? static_cast<float>(LineCount()) : m_page[1 - Axis()];
  Vector2 size = m_scrollRectTrans->SizeDelta();
  size[Axis()] = lines * cellScale();
  m_contentRect->SetSizeDelta(size);
  Log::Write(LogType::Log, Box(m_contentRect->LocalPosition()).ToString());
}

void LoopScrollView::SizePool() {
  const size_t size = std::min(instantiateCount(), m_dataCount);
  // Empty entries go first, or they would count towards the size. Clones that remain are reused,
  // and the pool never outgrows the data.
  std::erase(m_instantiateItems, nullptr);
  for (; m_instantiateItems.size() > size; m_instantiateItems.pop_back()) m_instantiateItems.back()->Owner().Destroy();
  while (m_instantiateItems.size() < size) {
    RectTransform& clone = SceneObject::Instantiate(*m_cell, m_contentRect.Get());
    clone.SetName(ItemName(static_cast<int>(m_instantiateItems.size())));
    m_instantiateItems.emplace_back(&clone);
    clone.Owner().SetActive(true);
  }
}

void LoopScrollView::CheckFit() {
  const float cellsPerLine = m_page[Axis()];
  if (cellsPerLine != std::trunc(cellsPerLine))
    throw Error("number format: {} cells to a line is not a whole number", cellsPerLine);
  // A view of 450 along the axis, with a template of 100 and 3 cells per line, fits 4 lines or 12
  // cells. The template's own size is measured here, not m_cellRect.
  m_realPerPageCount =
      Truncate(std::floor(m_scrollRectTrans->SizeDelta()[Axis()] / m_cell->SizeDelta()[Axis()]) * cellsPerLine);
  if (m_realPerPageCount < m_dataCount) return;

  m_staticPosList.clear();
  // Sorting by x turns the horizontal places 0, -100, 100 into -100, 0, 100. In a vertical list
  // each x is 0, so the stable sort keeps the order outwards from the middle.
  for (const float offset : CentredOffsets(m_dataCount, cellScale())) m_staticPosList.emplace_back(0)[Axis()] = offset;
  std::ranges::stable_sort(m_staticPosList, {}, &Vector2::x);
}

Vector2 LoopScrollView::PlaceOf(int index) {
  if (!canDrag() && needCenter) {
    // Places count from the content's centre, so the content must take the view's size for the
    // cells to stand centred in it.
    m_contentRect->SetSizeDelta(m_scrollRectTrans->SizeDelta());
    return m_staticPosList[CheckIndex(index, m_staticPosList.size())];
  }
  return PlaceInLines(index, pageScale(), IsVertical(), m_cellRect, m_contentRect->SizeDelta());
}

void LoopScrollView::Bind(RectTransform& cell, int index) {
  if (!m_datas) return;
  // A script may have taken the node off a clone; such a cell still shows its place.
  const Ref node = cell.GetComponent<LoopBaseNode>();
  cell.SetName(ItemName(index));
  if (node) {
    node->index = index;
    node->data = (*m_datas)[CheckIndex(index, m_datas->size())];
  }
  // The index and the data are set before the cell shows and before the callbacks run, so
  // listeners find the new item. The cell's own event comes before the list's.
  cell.Owner().SetActive(true);
  if (node) node->OnDataChange();
  if (node && OnDataChange) OnDataChange->Invoke(*node);
}

// ---- The ring ----

void LoopScrollView::GoTo(const Ref<RectTransform>& cell, int64_t index) {
  if (!cell) return;
  // Hides the clones that a partly filled last line leaves over: with 10 items at 3 per line,
  // those for indices 10 and 11.
  if (index < 0 || index >= m_dataCount) return cell->Owner().SetActive(false);
  cell->SetAnchoredPosition(PlaceOf(static_cast<int>(index)));
  Bind(*cell, static_cast<int>(index));
}

// Puts a list that fits back to 0 along its axis; Update() repeats this, so a drag does not last.
void LoopScrollView::Pin() {
  if (canDrag() || !m_cell || !m_scrollRectTrans) return;
  Vector3 position = m_initialContentSize;
  position[Axis()] = 0;
  m_contentRect->SetLocalPosition(position);
}

void LoopScrollView::Update() {
  if (!m_datas || !m_contentRect) return;
  Pin();
  // The exchange stores the new position and returns the old one, so this tells whether the view
  // has moved since the last update.
  const bool hasMoved = std::exchange(m_lastDirectionPos, directionPos()) != directionPos();
  const Step step = NextStep();
  // A ring that a fast view has left behind goes on catching up after the view has stopped.
  _lastStep = hasMoved || step == _lastStep ? step : Step::None;
  if (_lastStep != Step::None) Take(step, Pass(*this, _passes));
}

LoopScrollView::Step LoopScrollView::NextStep() const {
  // The sign makes the lead fall towards the end in both directions. A vertical content at 350
  // with m_prevPos at -100 gives -250.
  const float lead = directionPos() * static_cast<float>(scale()) - m_prevPos;
  return NextRingStep(lead, m_prevPos, cellScale(), m_bufferNo, maxPrevPos());
}

void LoopScrollView::Take(Step step, const Pass& pass) {
  auto& pool = m_instantiateItems;
  const int64_t size = std::ssize(pool);
  // A pool smaller than a line turns as a whole.
  const int64_t cells = std::min<int64_t>(pageScale(), size);
  const auto advance = [this](int lines) {
    m_prevPos -= static_cast<float>(lines) * cellScale();
    m_currentIndex = Truncate(double(m_currentIndex) + lines);
  };

  if (step == Step::Forward) {
    std::rotate(pool.begin(), pool.begin() + cells, pool.end());
    const int64_t first = m_currentIndex * cells + size;
    for (int64_t k = 0; k < cells && first + k < m_dataCount && !pass.IsOvertaken(); ++k) {
      // The ring has turned, so an error must not keep it from counting the step.
      Guarded([&] { GoTo(pool[size - cells + k], first + k); });
    }
    // A newer pass has set the ring's place itself, so an overtaken step must not be counted on
    // top of it.
    if (!pass.IsOvertaken()) advance(1);
    return;
  }
  // Counted before binding, because the indices below are those of the line stepped back to.
  // Scripts can write m_currentIndex, so it may fall below 0, where there is no line to bind.
  advance(-1);
  if (m_currentIndex < 0) return;
  std::rotate(pool.begin(), pool.end() - cells, pool.end());
  for (int64_t k = 0; k < cells && !pass.IsOvertaken(); ++k)
    Guarded([&] { GoTo(pool[k], m_currentIndex * cells + k); });
}

void LoopScrollView::MoveToIndex(int index) {
  Prepare();
  RequirePositive("m_page", glm::trunc(m_page));
  Vector3 position = m_initialContentSize;
  position[Axis()] -=
      static_cast<float>(scale()) * cellScale() * static_cast<float>(std::floor(double(index) / pageScale()));
  m_contentRect->SetLocalPosition(position);
  if (!m_datas) return;

  const Pass pass(*this, _passes);
  // Pinning comes before the jump, which reads the content's position; for a list that fits, it
  // undoes the move along the axis.
  Pin();
  JumpNearView(pass);
  // The direction is chosen once, and the walk ends as soon as the next step would differ, so it
  // cannot swing back and forth. The limit on steps bounds the work.
  const Step direction = pass.IsOvertaken() ? Step::None : NextStep();
  for (int steps = 0; steps <= kDefaultCount && direction != Step::None; ++steps) {
    Take(direction, pass);
    if (pass.IsOvertaken() || !m_contentRect || NextStep() != direction) break;
  }
}

void LoopScrollView::JumpNearView(const Pass& pass) {
  const float scrolledLines = std::floor(-directionPos() * static_cast<float>(scale()) / cellScale());
  const int lastLine = std::max(Truncate(std::ceil(maxPrevPos() / cellScale())), 0);
  const int line = std::clamp(Truncate(double(scrolledLines) - m_bufferNo), 0, lastLine);
  if (std::abs(int64_t{line} - m_currentIndex) <= kDefaultCount) return;
  // Both values are set before any clone is bound, so a callback that moves the list again starts
  // from the ring's new place.
  m_currentIndex = line;
  m_prevPos = -static_cast<float>(line) * cellScale();
  for (int64_t i = 0; i < std::ssize(m_instantiateItems) && !pass.IsOvertaken(); ++i) {
    Guarded([&] { GoTo(m_instantiateItems[i], int64_t{line} * pageScale() + i); });
  }
}

}  // namespace parlour
