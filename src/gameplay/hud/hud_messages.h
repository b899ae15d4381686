#pragma once

// What the buttons and the palette around a picture bubble up.

#include "frame/entity/entity_message.h"
#include "frame/enums.h"

namespace tessaly::gameplay {

/// Leave at once.
struct GameViewBackButtonClickEvent : EntityMessage {};
/// Leave, unless the player is far enough to be asked to stay.
struct GameViewTryBackButtonClickEvent : EntityMessage {};
struct GameViewResetButtonClickEvent : EntityMessage {};

struct GameViewUseItemClickEvent : EntityMessage {
  ItemType itemType = ItemType::AutoFind;
};

/// The palette has selected a colour.
struct GameViewPlanItemFocused : EntityMessage {
  /// The group's number, from 1.
  int itemIndex = 0;
};

// For the level-clear screen.
struct GameViewReplayButtonClickEvent : EntityMessage {};
struct GameViewSaveButtonClickEvent : EntityMessage {};
struct GameViewShareButtonClickEvent : EntityMessage {};

}  // namespace tessaly::gameplay
