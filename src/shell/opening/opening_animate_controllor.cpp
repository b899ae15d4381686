#include "shell/opening/opening_animate_controllor.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "platform/device/java_util.h"

namespace tessaly::shell {
namespace {

/// A launch stamp that is further off than this is missing, or from a clock that was changed.
constexpr std::int64_t kLongestPrepareMillis = 10000;
/// How long a screen is given to turn on its side.
constexpr int kTurningFrames = 20;

struct Opening {
  Weak<OpeningAnimateControllor> instance;
  std::int64_t prepareMillis = 0;
};

std::int64_t MeasurePrepareTime() {
  const std::int64_t elapsed =
      Time::utcNow().time_since_epoch().count() - platform::JavaUtil::GetAppLaunchTimeSnap();
  return std::abs(elapsed) > kLongestPrepareMillis ? kLongestPrepareMillis : elapsed;
}

}  // namespace

OpeningAnimateControllor::OpeningAnimateControllor(Node& node, std::function<void()> loadMainScene)
    : Component(node),
      _parts(OpeningLayout::Build(node)),
      _loadMainScene(std::move(loadMainScene)) {}

OpeningAnimateControllor* OpeningAnimateControllor::Instance() {
  return PerRun<Opening>().instance.get();
}

std::int64_t OpeningAnimateControllor::AppPrepareTimeMillis() {
  return PerRun<Opening>().prepareMillis;
}

void OpeningAnimateControllor::Hide() {
  TweenAlpha(_parts.group, 0, 0.5f).OnComplete([this] { node().Destroy(); });
}

void OpeningAnimateControllor::OnCreate() {
  PerRun<Opening>().instance = this;
  LoadMainSceneAndHideSplash().Detach();
}

Task<> OpeningAnimateControllor::LoadMainSceneAndHideSplash() {
  co_await InitNative();
  co_await NextFrame();
  _loadMainScene();
}

// A window keeps the shape that it was opened with and draws in step with its display, so there is
// neither an orientation to lock nor a frame rate to ask for.
Task<> OpeningAnimateControllor::InitNative() {
  PerRun<Opening>().prepareMillis = MeasurePrepareTime();
  if (platform::JavaUtil::GetIsLandScape()) {
    Log::Info("【当前设备旋转】:LandscapeRight");
    _isLandscape = true;
    co_await DelayFrames(kTurningFrames);
  }
  co_await NextFrame();
  platform::JavaUtil::HideSplash();
  platform::JavaUtil::Init();
}

}  // namespace tessaly::shell
