#pragma once

#include "engine/ui/text.h"
#include "shell/effects/waves_ui.h"

namespace tessaly::shell {

/// Water along the bottom of the screen that drains in twenty seconds, growing calmer as it sinks,
/// under a label that counts down from 100%.
class WavesProgress final : public Component {
 public:
  static constexpr float MaxWavesHeight = 12;
  static constexpr float MinWaveHeight = 1;

  explicit WavesProgress(Node& node);

  /// Fills it up and lets it drain again.
  void StartProgress();

 private:
  void Update() override;

  WavesUI& _wavesBack;
  WavesUI& _wavesFront;
  Text& _txtProgress;
  float _progress = 100;
  bool _isProgress = true;
};

}  // namespace tessaly::shell
