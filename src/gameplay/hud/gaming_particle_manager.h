#pragma once

#include "engine/scene/node.h"

namespace tessaly::gameplay {

enum class GameParticleType {
  /// A colour is complete.
  PlanFinish,
  /// A region is filled.
  AreaFinish,
};

/// Plays bursts over the picture. They are children of this node, so the zoom does not scale them.
class GamingParticleManager final : public Component {
 public:
  /// Bursts are placed this much higher than the content is in its parent, so this node belongs as
  /// far below the middle of that parent.
  static constexpr float kLift = 70;

  /// `rendererContent` is what pans and zooms, with the picture in its middle.
  GamingParticleManager(Node& node, const Node& rendererContent)
      : Component(node), _rendererContent(rendererContent) {}

  /// The position runs from (0, 0) at the picture's bottom left to (1, 1).
  void PlayGameParticle(GameParticleType type, Vec2 normalizedFillPosition, Color fillColor);
  /// Removes the bursts that are still in the air.
  void Clear();

  /// The picture's size at zoom 1.
  Vec2 rendererSize{0};

 private:
  const Node& _rendererContent;
};

}  // namespace tessaly::gameplay
