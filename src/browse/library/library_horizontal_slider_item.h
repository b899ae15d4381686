#pragma once

#include <memory>

#include "browse/grid/picture_grid.h"
#include "content/lists/level_list.h"

namespace tessaly::browse {

/// One page of the library: the grid of a category, which fetches more pictures as the player nears
/// their end. While the list is empty it shows empty cards. Its top scrolls up into the room that
/// the library's header gives way, which therefore counts as in view.
class LibraryHorizontalSliderItem final : public PictureGrid, public IGlobalEventListener {
 public:
  struct InitParam {
    Vec2 size;
    /// The height of the part of the header that slides away.
    float heightOverflow = 0;
    GridSpacing spacing;
  };

  explicit LibraryHorizontalSliderItem(Node& node) : PictureGrid(node, ViewType::LibraryView) {}

  void Init(const InitParam& param);

  void SetVisable(bool visable) override;

  /// The place in the category list of the category that it shows; -1 before the first.
  int index() const { return _index; }
  void SetIndex(int index);

  /// Whether it may fetch pictures. If so, it does at once where they are due.
  void SetWillExpand(bool willExpand);

  /// Whether impressions and the wait for the first pictures are measured.
  bool willLogDetail = false;

 private:
  struct ExpandInfo {
    std::string categoryName;
    /// The page has been reset since, or has shown what came back: nothing more is due from it.
    bool canceled = false;
  };

  EventHandlerBindings GetHandlerBindings() override;
  std::optional<int> IndexAt(Vec2 point) const override { return _geometry.IndexAt(point); }
  void RefreshVisibleItems(bool requested) override;
  void LogLevelDetail() override;
  void ResetLastValues() override;

  void OnCategoriesChanged();
  /// After the list's pictures were replaced: while in view, every cell is bound anew, so that the
  /// time a picture has been seen starts again.
  void RefreshToShowNewContent();
  /// Recycles every cell, fits the content to the list and, while in view, fills the window again.
  void Rebuild();
  void ResizeContent();
  void PlaceCells();
  void ShowCell(int index);
  /// The pictures, or while there are none the empty cards.
  int CellCount() const;
  float TopDepth() const;
  float BottomDepth() const;

  void ExpandLevelList();
  Task<> Expand(std::shared_ptr<ExpandInfo> request);

  void LogImpressions();
  void LogCategoryPresent(float loadingSeconds);
  void LogFirstPageLoaded();

  GridGeometry _geometry;
  float _heightOverflow = 0;
  int _pageVolume = 0;

  int _index = -1;
  std::shared_ptr<content::LevelList> _levelList = content::LevelList::Dummy();
  /// The cells in view, without the rows that are preloaded.
  IndexRange _window;
  std::shared_ptr<ExpandInfo> _expandInfo;
  bool _willExpand = false;
  bool _willLogCategoryPresent = false;
};

}  // namespace tessaly::browse
