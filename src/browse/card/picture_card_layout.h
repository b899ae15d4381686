#pragma once

#include "browse/card/picture_card_tags.h"
#include "shell/mesh/loading_image_replicator.h"

namespace tessaly::browse {

struct PictureCardLayout {
  /// The side that a card is laid out for. For another size it is scaled as a whole.
  static constexpr float kSize = 330;
  /// The lock badge's places, from the card's bottom left corner.
  static constexpr Vec2 kLockPosition{69, 26};
  static constexpr Vec2 kWallpaperLockPosition{69, 290};

  PictureCardThumbnailTag& thumbnail;
  shell::LoadingImageReplicator& loading;
  PictureCardTypeTag& type;
  shell::RawImageReplicator& hot;
  PictureCardUnlockTag& unlock;
  PictureCardDateTag& day;
  PictureCardProgressTag& progress;
  PictureCardFavoriteTag& favourite;
};

PictureCardLayout BuildPictureCardLayout(Node& card);

}  // namespace tessaly::browse
