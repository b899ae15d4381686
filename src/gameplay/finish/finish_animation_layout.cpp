/*
 * Builds the nodes of the finish animation under the popup's root and hands back the parts that
 * the animation drives. The grounds have no height and the label no text yet;
 * `FinishAnimationLayer` supplies both before it shows them.
 */
#include "gameplay/finish/finish_animation_layout.h"

#include "gameplay/finish/confetti.h"
#include "shell/theme/builders.h"

namespace tessaly::gameplay {
namespace {

using shell::WavesUI;
using Edge = WavesUI::enumWavesDirection;

constexpr float kRibbonHeight = 300;

/// Its crest stands on top of it, and so lies mostly off the screen while the sheet has no height.
Node& BuildSheet(Node& root, std::string name, Color color, float crestHeight, float mirror) {
  Node& sheet = ui::Box(root, std::move(name), ui::Bottom(-140, 0), color).node();
  // The crest reaches 4 units into its sheet, so that no gap opens between them: one that is 220
  // high starts 216 above the edge.
  Node& crest = ui::Group(sheet, "Crest", ui::Top(4 - crestHeight, crestHeight, -8));
  crest.Add<Image>(theme::GetSprite("scenery/wave"), color);
  // A mirror of -1 flips the wave, so that the two sheets do not share one outline.
  crest.SetScale({mirror, 1});
  return sheet;
}

WavesUI& BuildRibbonEdge(Node& ribbon, std::string name, const ui::Placement& place, Edge edge) {
  auto& waves = ui::Box(ribbon, std::move(name), place, theme::kAccent).node().Add<WavesUI>();
  waves.waveDirection = edge;
  waves.wavesHeight = 14;
  waves.wavesDistance = 14;
  return waves;
}

ParticleSettings Twinkles(Color color, float rate) {
  // A sparkle is largest after a quarter of its life: one that lives 1.2 s peaks at 0.3 s.
  return {.sprite = theme::GetSprite("ui/sparkle"),
          .duration = 1.2f,
          .rate = rate,
          .lifetime = {0.7f, 1.4f},
          .speed = {10, 60},
          .size = {20, 52},
          .spin = {-60, 60},
          .startColor = color,
          .sizeOverLife = Curve::Blended({{0, 0}, {0.25f, 1}, {1, 0}})};
}

ParticleSystem& BuildEmitter(Node& root, std::string name, const ParticleSettings& settings) {
  return root.AddChild(std::move(name)).Add<ParticleSystem>(settings);
}

}  // namespace

FinishAnimationLayout BuildFinishAnimation(Node& root) {
  ui::Fill().ApplyTo(root);
  root.SetHitTarget(true);
  // Both sheets grow at the same pace, so it is the taller crest, 220 against 140, that keeps the
  // pale one visible above the pink.
  Node& pale = BuildSheet(root, "PaleSheet", theme::kAccentPale, 220, 1);
  Node& pink = BuildSheet(root, "PinkSheet", theme::kAccent, 140, -1);
  Node& lower = ui::Box(root, "LowerGround", ui::Bottom(0, 0), theme::kAccentWash).node();
  Node& upper = ui::Box(root, "UpperGround", ui::Top(0, 0), theme::kBackground).node();
  const ui::Placement across{
      Anchor::kLeft, Anchor::kRight, Anchor::kCenter, {}, {0, kRibbonHeight}};
  Node& ribbon = ui::Box(root, "Ribbon", across, theme::kAccent).node();

  ParticleSettings trail = Twinkles(theme::kGold, 90);
  trail.leaveBehind = true;
  ParticleSettings burst = ConfettiSettings();
  burst.burst = 150;
  burst.speed = {300, 1700};

  // Braced initialisers are evaluated in order, so the root receives Twinkles, Trail and Burst,
  // and the label last. Moving a member of the layout changes that order.
  return {
      .background_1 = pale,
      .background_2 = pink,
      .background_3 = lower,
      .background_4 = upper,
      .background_5 = ribbon,
      .wavesTop = BuildRibbonEdge(ribbon, "UpperEdge", ui::Top(-36, 40), Edge::WavesTop),
      .wavesDown = BuildRibbonEdge(ribbon, "LowerEdge", ui::Bottom(-36, 40), Edge::WavesBottom),
      .backgroundParticleController = BuildEmitter(root, "Twinkles", Twinkles(theme::kWhite, 36)),
      .particleController = BuildEmitter(root, "Trail", trail),
      .burstParticleController = BuildEmitter(root, "Burst", burst),
      .textRenderer = ui::Label(root, "CompletedCount", ui::Centered({700, 280}), "",
                                theme::kDisplay.Sized(92).Tinted(theme::kWhite)),
  };
}

}  // namespace tessaly::gameplay
