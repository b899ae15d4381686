/*
 * Keeps a fixed set of cells moving between a pool and the positions on show as the list scrolls.
 * Each layout pass compares the offset with the last one, has the derived class refresh its cells
 * if the two differ, and then lets it count viewing time. Clearing `_lastPosY` is how a refresh is
 * asked for, since an empty value never equals an offset. Pointer events go on to a cell only
 * while it holds the picture that was first touched.
 */
#include "browse/grid/picture_grid.h"

#include "browse/grid/scrolling.h"
#include "engine/core/time.h"
#include "shell/theme/builders.h"

namespace tessaly::browse {
namespace {

/// How long a picture must be on screen to count as seen.
constexpr float kPresentationSeconds = 1.5f;

}  // namespace

PictureGrid::PictureGrid(Node& node, ViewType location)
    : ScrollRectAdapter(MakeScrollable(node, {})),
      _location(location),
      _hitReceiver(ui::Touchable(ui::Group(node, "HitReceiver"))) {
  // Beneath the content, where a derived class may put buttons.
  _hitReceiver.SetSiblingIndex(0);
  Handle<ClickEvent>(&PictureGrid::OnClickEvent);
}

void PictureGrid::SetVisable(bool visable) {
  if (visable == this->visable()) return;

  ScrollRectAdapter::SetVisable(visable);
  node().SetDrawn(visable);
  if (visable) _presented.clear();
  ResetLastValues();
}

void PictureGrid::SetContentOffset(float offset) {
  StopMovement();
  content().SetAnchoredPosition({0, offset});
}

LibraryLevelItem* PictureGrid::CellAt(int index) const {
  const auto found = _visibleItems.find(index);
  return found == _visibleItems.end() ? nullptr : found->second;
}

void PictureGrid::ResetLastValues() {
  // The default range is empty, so no cell is kept.
  RecycleOutside({});
  RefreshSoon();
}

void PictureGrid::SetViewSize(Vec2 size, float reachAbove) {
  node().SetSize(size);
  content().SetSize(size);
  _hitReceiver.Stretch({.top = -reachAbove});
}

void PictureGrid::SetContentHeight(float height) {
  const float oldHeight = content().size().y;
  content().SetHeight(height);
  // Measured against the old height: with a view of 1000, a height of 1500 and an offset of 600,
  // only 900 is left, so the end is in view.
  const bool endInView = node().size().y > oldHeight - contentOffset();
  if (height <= oldHeight || !endInView) return;

  if (scrollRect().dragging()) {
    scrollRect().BeginDrag(_previousUiPointerEvent);
  } else {
    StopMovement();
  }
}

void PictureGrid::FillItemCache(int count, float itemSize) {
  for (int i = 0; i < count; ++i) {
    // Pivoted in the centre, because PlaceCell positions a cell by its centre.
    const ui::Placement place = ui::At(Anchor::kTopLeft, {}, Vec2(itemSize)).PivotedInCenter();
    auto& cell = ui::Group(content(), "EmptyPicture", place).Add<LibraryLevelItem>();
    cell.Init();
    cell.SetVisable(false);
    cell.location = _location;
    _cachedItems.push_back(&cell);
  }
}

LibraryLevelItem* PictureGrid::PlaceCell(int index, Vec2 center) {
  if (_cachedItems.empty()) return nullptr;

  // The position must be free: a cell already there would drop out of the map without returning to
  // the pool.
  LibraryLevelItem* cell = _visibleItems[index] = _cachedItems.back();
  _cachedItems.pop_back();
  cell->index = index;
  cell->node().SetAnchoredPosition(center);
  cell->SetVisable(true);
  return cell;
}

void PictureGrid::RecycleOutside(IndexRange kept) {
  for (auto slot = _visibleItems.begin(); slot != _visibleItems.end();) {
    if (kept.Contains(slot->first)) {
      ++slot;
      continue;
    }
    LibraryLevelItem& cell = *slot->second;
    // The cell is emptied before it goes back, or the next position would inherit its picture and
    // viewing time.
    cell.SetPreloading(false);
    cell.SetVisable(false);
    cell.SetData(nullptr);
    cell.presentationTime = 0;
    _cachedItems.push_back(&cell);
    slot = _visibleItems.erase(slot);
  }
}

void PictureGrid::CountPresentation(LibraryLevelItem& cell) {
  cell.presentationTime += Time::delta();
  // The insert succeeds once per showing, so a position that scrolls away and back is not reported
  // twice.
  if (cell.presentationTime >= kPresentationSeconds && _presented.insert(cell.index).second) {
    cell.Report(PictureInteraction::InteractionType::Present);
  }
}

void PictureGrid::OnLayout() {
  if (!visable()) return;

  // The new offset is stored before the refresh, so that a RefreshSoon called during it still
  // holds for the next pass.
  const std::optional<float> lastPosY = std::exchange(_lastPosY, contentOffset());
  if (lastPosY != _lastPosY) RefreshVisibleItems(/*requested=*/!lastPosY);
  LogLevelDetail();
}

void PictureGrid::OnPointerDownEvent(PointerDownEvent& event) {
  ScrollRectAdapter::OnPointerDownEvent(event);

  const std::optional<int> index = IndexAt(content().ToLocal(event.pointerData.position));
  const LibraryLevelItem* cell = index ? CellAt(*index) : nullptr;
  // A miss gives index 0 but leaves the picture null, and then nothing is sent.
  _touchedIndex = index.value_or(0);
  _touchedPicture = cell ? cell->data() : nullptr;
  SendToTouchedCell(event);
}

void PictureGrid::OnPointerUpEvent(PointerUpEvent& event) {
  ScrollRectAdapter::OnPointerUpEvent(event);
  SendToTouchedCell(event);
}

void PictureGrid::OnClickEvent(ClickEvent& event) { SendToTouchedCell(event); }

void PictureGrid::SendToTouchedCell(Envelope message) const {
  const LibraryLevelItem* cell = CellAt(_touchedIndex);
  if (_touchedPicture && cell && cell->data() == _touchedPicture) cell->SendNodeEvent(message);
}

void PictureGrid::OnDragBeginEvent(DragBeginEvent& event) {
  if (!interactive) return;

  // A list that is springing back is caught by a drag in any direction.
  if (PulledPastAnEnd()) event.direction = DragDirection::Vertical;
  ScrollRectAdapter::OnDragBeginEvent(event);
}

bool PictureGrid::PulledPastAnEnd() const {
  // Allows one unit of slack: with a height of 1500 and a view of 1000, the end counts as passed
  // beyond an offset of 501.
  return contentOffset() < -1 || content().size().y - contentOffset() < node().size().y - 1;
}

}  // namespace tessaly::browse
