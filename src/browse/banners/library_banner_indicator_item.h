#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace tessaly::browse {

/// One dot under the carousel. That of the banner in the middle is longer and stronger in colour.
class LibraryBannerIndicatorItem final : public Component {
 public:
  /// The node must have its `Image`.
  explicit LibraryBannerIndicatorItem(Node& node);

  void SetFocused(bool focused);

 private:
  Image& _indicatorImage;
  Tween _focusChange;
};

}  // namespace tessaly::browse
