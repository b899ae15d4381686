#pragma once

#include <vector>

#include "frame/enums.h"
#include "frame/model/model_base.h"
#include "frame/model/value_typed_field.h"

namespace tessaly::content {
class PlayerPlayRecordList;
}

namespace tessaly::browse {

/// The gallery's tabs and which of them is selected. Nothing is stored, so every run starts on the
/// first.
class GalleryViewModel final : public ModelBase {
 public:
  using Tab = GalleryTab;

  struct TabInfo {
    Tab type;
    /// One of the player model's lists.
    content::PlayerPlayRecordList* data;
  };

  GalleryViewModel() : ModelBase("GalleryViewModel") {}

  /// Needs `PlayerModel`.
  void Init();

  Tab currentType() const { return tabInfo.at(currentTab.Value()).type; }
  /// Nothing happens if there is no such tab.
  void Select(Tab type);

  /// From left to right.
  std::vector<TabInfo> tabInfo;
  /// An index into `tabInfo`.
  ValueTypedField<int> currentTab{"currentTab", 0};
};

}  // namespace tessaly::browse
