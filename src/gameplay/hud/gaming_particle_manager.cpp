/*
 * Turns a place in the picture into one on this node, under the current pan and zoom, and starts a
 * burst there that removes itself.
 */
#include "gameplay/hud/gaming_particle_manager.h"

#include "gameplay/hud/click_particle_controllor.h"

namespace tessaly::gameplay {

void GamingParticleManager::PlayGameParticle(GameParticleType type, Vec2 normalizedFillPosition,
                                             Color fillColor) {
  // With a size of 1000 and zoom 2, x = 1 lies 1000 to the right of the centre. `rendererSize` has
  // to be set first: at 0, every burst starts from the centre.
  const Vec2 fromCenter = (normalizedFillPosition - 0.5f) * rendererSize * _rendererContent.scale();
  auto& burst = node().AddChild("Burst").Add<ClickParticleControllor>(
      type == GameParticleType::PlanFinish ? ClickParticleControllor::Shower()
                                           : ClickParticleControllor::Sprinkle());
  // The canvas's own scale reaches a burst through its parents.
  burst.PlaySingleColorParticle(/*canvasScale=*/1,
                                _rendererContent.anchoredPosition() + Vec2(0, kLift) + fromCenter,
                                fillColor, /*autoDispose=*/true);
}

void GamingParticleManager::Clear() {
  for (auto* burst : node().GetAllInChildren<ClickParticleControllor>()) burst->node().Destroy();
}

}  // namespace tessaly::gameplay
