#pragma once

#include "engine/scene/canvas_group.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace tessaly::gameplay {

enum class AnimationType { GotHint1, GotHint2, GotHint3, GotBucket };

/// Shows an item that the player has won: it springs up in the middle of this node and flies to the
/// button that spends it.
class AnimationControllor final : public Component {
 public:
  AnimationControllor(Node& node, Node& hintTarget, Node& bucketTarget);

  /// The one made last. Null if there is none.
  static AnimationControllor* Instance();

  /// Completes when the item has arrived, also if the view is hidden meanwhile, or when another of
  /// its kind takes its place. So a reward that waits for this is never lost.
  Task<bool> PlayUIAnimation(AnimationType type);

 private:
  struct GainedItem {
    Node& image;
    CanvasGroup& group;
    Text& label;
    Node& target;
    Tween flight;
  };

  GainedItem AddItem(std::string name, std::string_view sprite, Node& target);

  GainedItem _gotHint;
  GainedItem _gotBucket;
};

}  // namespace tessaly::gameplay
