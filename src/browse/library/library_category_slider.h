#pragma once

#include <optional>
#include <vector>

#include "browse/library/library_category_layout.h"
#include "shell/widgets/scroll_rect_adapter.h"

namespace tessaly::browse {

/// The strip of category tabs. It glides to put the current tab in the middle, and focuses that on
/// arrival. It never changes the category itself: a tapped tab asks the library, which tells the
/// strip. Its node is the part in which tabs show; the node's parent is the whole bar.
class LibraryCategorySlider final : public shell::ScrollRectAdapter {
 public:
  struct InitParam {
    float itemMargin = 0;
    /// From the sides of the bar to the first and the last tab.
    float contentPadding = 0;
    int volume = 0;
    float height = 0;
    /// From the sides of the bar to where the tabs vanish.
    float maskPadding = 0;
  };

  explicit LibraryCategorySlider(Node& node);

  void Init(const InitParam& param);

  int currentIndex() const { return _currentIndex; }
  void ChangeCurrentIndex(int index);

  /// The bar casts a shadow at exactly 1, and is flat otherwise.
  void SetBackgroundAlpha(float alpha);

 private:
  void OnLayout() override;
  void OnPointerDownEvent(PointerDownEvent& event) override;
  void OnPointerUpEvent(PointerUpEvent& event) override;
  void OnClickEvent();

  void RefreshContent();
  LibraryCategoryItem* ItemAt(float x) const;

  LibraryCategoryLayout _layout;
  std::vector<LibraryCategoryItem*> _items;
  float _itemMargin = 0;
  /// Within the viewport.
  float _contentPadding = 0;
  int _currentIndex = 0;
  RoutineHandle _contentMoveAction;
  std::optional<float> _lastContentPosX;
  LibraryCategoryItem* _cachedTouchHitItem = nullptr;
};

}  // namespace tessaly::browse
