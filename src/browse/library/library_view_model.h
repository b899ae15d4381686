#pragma once

#include "browse/banners/banner_list.h"
#include "content/api/launch_data.h"
#include "content/lists/level_list_dic.h"
#include "frame/model/immutable_list.h"
#include "frame/model/model_base.h"

namespace tessaly::browse {

/// The library's categories, in the order of their tabs.
class CategoryList final : public ImmutableList<content::Category> {
 public:
  CategoryList() : ImmutableList("CategoryList") {}

  /// Copies them from the launch data, within the call. Throws if there are no launch data.
  StorageJob BuildLoadTask() override;

  /// Swaps the category of that uuid with the one at `position`, which counts from 1.
  void Reposition(std::string_view id, int position);
};

/// What the library shows. All of it comes from the server, and nothing is saved.
class LibraryViewModel final : public ModelBase {
 public:
  /// Needs `RemoteApiService`; its load job needs the launch data.
  LibraryViewModel();

  BannerList bannerList;
  content::LevelListDic levelListDic;
  CategoryList categoryList;
};

}  // namespace tessaly::browse
