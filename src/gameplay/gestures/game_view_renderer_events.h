#pragma once

#include "engine/core/math.h"
#include "frame/entity/entity_message.h"

namespace tessaly::gameplay {

/// A tap on the picture, from (0, 0) at its bottom left to (1, 1) at its top right.
struct GameViewRendererClick : EntityMessage {
  Vec2 normalizedTouchPosition{0};
};

/// A finger that has rested on the picture. Lifting it is no tap.
struct GameViewRendererLongTouch : EntityMessage {
  Vec2 normalizedTouchPosition{0};
};

struct GameViewRendererZoomChanged : EntityMessage {
  /// From 0 at the smallest zoom to 1 at the largest.
  float normalizedScale = 0;
  float absoluteScale = 1;
};

/// A pan or a move has come to rest, with the content at that anchored position.
struct GameViewRendererTranslationEnd : EntityMessage {
  Vec2 endPosition{0};
};

}  // namespace tessaly::gameplay
