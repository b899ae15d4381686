#pragma once

#include "browse/grid/gallery_placeholder_layout.h"
#include "browse/grid/picture_grid.h"

namespace tessaly::content {
class PlayerPlayRecordList;
}

namespace tessaly::browse {

/// One page of the gallery: a grid of one of the player's own lists, which starts below the
/// gallery's header and scrolls away under it. An empty list shows a placeholder instead.
class GalleryLevelListView final : public PictureGrid {
 public:
  struct InitParam {
    Vec2 size;
    GridSpacing spacing;
  };

  explicit GalleryLevelListView(Node& node);

  void Init(const InitParam& param);

  /// The list must last as long as it is shown. Set `tab` first.
  void SetData(content::PlayerPlayRecordList* list);
  int levelCount() const;

  /// Shown while the list is empty.
  const GalleryPlaceholderLayout& placeHolder() const { return _placeHolder; }

  /// Taps and impressions are reported under it.
  GalleryTab tab = GalleryTab::None;

 private:
  std::optional<int> IndexAt(Vec2 point) const override { return _geometry.IndexAt(point); }
  void RefreshVisibleItems(bool requested) override;
  void LogLevelDetail() override;
  void ResetLastValues() override;

  int ExpectedCount() const;
  float TopDepth() const { return contentOffset() - _geometry.spacing().paddingTop; }
  void ResizeContent();
  void ExpandLevelList();
  Task<> Expand(const Owner& request, int count);

  GalleryPlaceholderLayout _placeHolder;
  GridGeometry _geometry;
  int _pageVolume = 0;
  content::PlayerPlayRecordList* _levelList = nullptr;
  IndexRange _window;
  Owner _expandRequest;
  bool _expanding = false;
};

}  // namespace tessaly::browse
