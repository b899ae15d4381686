#pragma once

#include <string_view>

#include "browse/library/library_layout.h"
#include "browse/library/library_messages.h"
#include "content/api/launch_data.h"

namespace tessaly::browse {

/// The home page: a header with the title, the banners and the category tabs, above a pager of
/// picture grids. It keeps the tabs and the pager on the same category, and slides the header away
/// as a grid scrolls, until only the tabs are left.
class LibraryView final : public EntityComponent, public IVisible {
 public:
  explicit LibraryView(Node& node);

  /// Once, when `LibraryViewModel` is loaded, and before the thumbnail atlas is created: the grids
  /// decide its size.
  void Init();

  bool visable() const { return _visible; }
  void SetVisable(bool visable) override;

  /// These do nothing if there is no such category.
  void FocusOnCategory(std::string_view categoryName);
  void FocusOnCategoryByID(std::string_view categoryID);
  int currentCategoryIndex() const { return _currentCategoryIndex; }

  LibraryHorizontalSlider& GetLibraryHorizontalSlider() const { return _layout.horizontalSlider; }

 private:
  void OnCurrentCategoryIndexChanged(const CurrentCategoryIndexChanged& message);
  void OnSliderItemContentPositionChanged(const SliderItemContentPositionChanged& message);

  void FocusOnFirstWith(std::string content::Category::* property, std::string_view value);
  void ShowCategory(int index);
  void SlideHeader(float offset);
  /// How far the header can slide.
  float HeaderTravel() const;

  LibraryLayout _layout;
  float _headerBannerHeight = 0;
  int _currentCategoryIndex = 0;
  bool _visible = true;
};

}  // namespace tessaly::browse
