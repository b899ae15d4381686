/*
 * Copies the categories out of the launch data, and lets one trade places with another, which then
 * tells the list's listeners.
 */
#include "browse/library/library_view_model.h"

#include <algorithm>
#include <stdexcept>

#include "content/api/launch_data_model.h"
#include "content/api/remote_api_service.h"
#include "engine/core/log.h"
#include "frame/framework.h"

namespace tessaly::browse {

FieldBase::StorageJob CategoryList::BuildLoadTask() {
  const auto& launchData = Framework::Model<content::LaunchDataModel>().launchData;
  if (!launchData) throw std::runtime_error("There are no categories to show");
  // A copy, so a later `Reposition` leaves the launch data in the server's order.
  _list = launchData->categorys;
  return {};
}

void CategoryList::Reposition(std::string_view id, int position) {
  if (position < 1 || position > Length()) {
    Log::Info("Category reposition param error: position out of range !!");
    return;
  }
  const auto found = std::ranges::find(_list, id, &content::Category::uuid);
  if (found == _list.end()) return;

  // A swap, not an insertion: with A, B, C, moving C to position 1 gives C, B, A.
  std::swap(*found, _list[position - 1]);
  _fieldChangeHandler.Emit(*this);
}

LibraryViewModel::LibraryViewModel()
    : ModelBase("LibraryViewModel"),
      levelListDic(Framework::Service<content::RemoteApiService>().LibraryViewLevelListApi()) {
  AddField(categoryList);
  AddField(bannerList);
}

}  // namespace tessaly::browse
