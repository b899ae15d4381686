#pragma once

#include "content/api/launch_data.h"
#include "frame/model/immutable_list.h"

namespace tessaly::browse {

/// The banners of the library's carousel, numbered from 1. It is never saved.
class BannerList final : public ImmutableList<content::Banner> {
 public:
  BannerList() : ImmutableList("BannerList") {}

  /// Copies them from the launch data, within the call. Without launch data it holds one
  /// placeholder, which has no picture and leads to the shop.
  StorageJob BuildLoadTask() override;
};

}  // namespace tessaly::browse
