#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/task.h"
#include "shell/opening/opening_layout.h"

namespace tessaly::shell {

/// The first thing on the screen. It prepares the device, has the main scene built, and covers that
/// with the logo until start-up is over. Then it fades out and destroys its node.
class OpeningAnimateControllor final : public Component {
 public:
  /// `loadMainScene` is called once, a few frames later. What it builds must lie under this node.
  OpeningAnimateControllor(Node& node, std::function<void()> loadMainScene);

  /// Null before there is one, and once it has faded out.
  static OpeningAnimateControllor* Instance();
  /// From the launch of the process to the first frame, at most 10000. It outlasts the instance.
  static std::int64_t AppPrepareTimeMillis();

  bool IsLandscape() const { return _isLandscape; }

  /// Start-up waits for this, and `PlayFakeAnimation` completes it.
  Task<bool> GetAnimationTask() const { return _animationTask.task(); }
  void PlayFakeAnimation() { _animationTask.Complete(true); }

  void Hide();

 private:
  void OnCreate() override;
  Task<> LoadMainSceneAndHideSplash();
  Task<> InitNative();

  OpeningLayout _parts;
  std::function<void()> _loadMainScene;
  TaskSource<bool> _animationTask;
  bool _isLandscape = false;
};

}  // namespace tessaly::shell
