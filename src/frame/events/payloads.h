#pragma once

// What events carry of the layers above this one, which the frame only passes on.

#include <memory>

namespace tessaly::content {
class PictureData;
class PicturePlayRecord;
}  // namespace tessaly::content

namespace tessaly::economy {
class GameReward;
class ShopItem;
}  // namespace tessaly::economy

namespace tessaly::inline frame {

using PicturePtr = std::shared_ptr<content::PictureData>;
using PlayRecordPtr = std::shared_ptr<content::PicturePlayRecord>;

}  // namespace tessaly::inline frame
