/*
 * Fills the list of banners from the launch data, or with a single shop banner if there is none.
 */
#include "browse/banners/banner_list.h"

#include "content/api/launch_data_model.h"
#include "frame/framework.h"

namespace tessaly::browse {

FieldBase::StorageJob BannerList::BuildLoadTask() {
  if (const auto& launchData = Framework::Model<content::LaunchDataModel>().launchData) {
    _list = launchData->banners;
    // The slider may leave banners out, but each keeps this number.
    for (int i = 0; i < Length(); ++i) _list[i].index = i + 1;
  } else {
    _list.resize(1);
    _list[0].imageAddress = "null";
    _list[0].linkType = BannerLinkType::Shop;
  }
  return {};
}

}  // namespace tessaly::browse
