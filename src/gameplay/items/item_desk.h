#pragma once

#include "gameplay/items/bucket.h"
#include "gameplay/items/idle_prompts.h"

namespace tessaly::gameplay {

/// Answers the two item buttons. An item is free for a VIP, comes from the stock while that lasts,
/// and costs a video after that. A hint that has nothing new to show costs nothing.
class ItemDesk : public Owner {
 public:
  ItemDesk(OpenPicture& picture, const GameViewLayout& view, Bucket& bucket,
           IdlePrompts& idlePrompts)
      : _picture(picture), _view(view), _bucket(bucket), _idlePrompts(idlePrompts) {}

  /// Reports that the buttons are on the screen, unless the player has no use for videos.
  static void PresentVideoOffers();

  Task<> Use(ItemType type);

 private:
  enum class Payment { Privilege, Stock, Video };

  void Apply(ItemType type, Payment payment);
  /// Moves the view to the next region of the selected colour. False if it stays where it is.
  bool Focus();

  OpenPicture& _picture;
  const GameViewLayout& _view;
  Bucket& _bucket;
  IdlePrompts& _idlePrompts;
};

}  // namespace tessaly::gameplay
