/*
 * Counts a percentage down to 0 and derives the label, the wave height and the water level from it
 * on each frame. StartProgress only resets the count; the next Update shows it.
 */
#include "shell/effects/waves_progress.h"

#include "engine/core/time.h"
#include "shell/theme/builders.h"

namespace tessaly::shell {
namespace {

constexpr float kPercentPerSecond = 5;
constexpr float kDrainedY = -50;

WavesUI& AddWater(Node& parent, std::string name, float depth, Color color,
                  WavesUI::enumMoveDirection direction) {
  auto& waves = ui::Box(parent, std::move(name), ui::Bottom(0, depth), color).node().Add<WavesUI>();
  waves.moveDirection = direction;
  return waves;
}

}  // namespace

WavesProgress::WavesProgress(Node& node)
    : Component(node),
      _wavesBack(AddWater(node, "WavesBack", 110, theme::kAccentPale,
                          WavesUI::enumMoveDirection::MoveToRight)),
      _wavesFront(
          AddWater(node, "WavesFront", 90, theme::kAccent, WavesUI::enumMoveDirection::MoveToLeft)),
      _txtProgress(ui::Label(node, "Percent", ui::Bottom(140, 50), "100%", theme::kTitle)) {}

void WavesProgress::StartProgress() {
  _isProgress = true;
  _progress = 100;
}

void WavesProgress::Update() {
  if (!_isProgress) return;
  _progress = std::max(_progress - kPercentPerSecond * Time::delta(), 0.0f);
  // The frame that reaches 0 still draws the drained state; later ones return early.
  _isProgress = _progress > 0;

  // The cast cuts the fraction off, so 99.9 shows as 99%.
  _txtProgress.SetText(std::to_string(static_cast<int>(_progress)) + "%");
  const float level = _progress / 100;
  // Half drained, the water stands at y = -25 with waves of 6.5. Both layers take the front one's
  // x.
  const Vec2 position{_wavesFront.node().worldPosition().x, Lerp(kDrainedY, 0.0f, level)};
  for (WavesUI* waves : {&_wavesBack, &_wavesFront}) {
    waves->wavesHeight = Lerp(MinWaveHeight, MaxWavesHeight, level);
    waves->node().SetWorldPosition(position);
  }
}

}  // namespace tessaly::shell
