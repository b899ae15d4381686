#pragma once

#include "gameplay/flow/open_picture.h"

namespace tessaly::gameplay {

class GamplayProgresser;

/// The gift that waits on the progress bar, and opens when the picture gets that far. A picture has
/// at most one, and none for a VIP or for a player who has finished only a few.
class GiftInGame {
 public:
  GiftInGame(const OpenPicture& picture, GamplayProgresser& progress)
      : _picture(picture), _progress(progress) {}

  /// Once the saved fills are in the model.
  void InitGiftInGame();
  /// After every fill.
  void GiftInGameCheck();
  void Withdraw();

 private:
  bool reached() const;

  const OpenPicture& _picture;
  GamplayProgresser& _progress;
  bool _waiting = false;
};

}  // namespace tessaly::gameplay
