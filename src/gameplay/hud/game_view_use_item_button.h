#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "frame/entity/entity_component.h"
#include "frame/enums.h"
#include "frame/events/event_listener.h"

namespace tessaly::gameplay {

/// The button that spends a hint or a bucket. Its badge tells what a use would cost: one from the
/// stock, nothing for a VIP, or a video when the stock is empty.
class GameViewUseItemButton final : public EntityComponent, public IGlobalEventListener {
 public:
  struct Badges {
    /// Holds the next two.
    Node& numberContainer;
    Text& countText;
    /// In place of the count, for a VIP.
    Node& specialImage;
    Node& watchImage;
  };

  /// With `noAds`, an empty stock shows as "0" and not as an offer.
  GameViewUseItemButton(Node& node, ItemType itemType, const Badges& badges, bool noAds = false);

  void UpdateVisual();
  /// Pulses, to remind an idle player of the button.
  void ShowHintTips();

  EventHandlerBindings GetHandlerBindings() override;

 private:
  Task<> FollowStock();

  ItemType _itemType;
  Badges _badges;
  bool _noAds;
  Tween _pulse;
};

}  // namespace tessaly::gameplay
