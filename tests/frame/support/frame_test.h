#pragma once

#include "frame/boot/bootstrap.h"
#include "frame/framework.h"
#include "tests/frame/support/event_recorder.h"
#include "tests/platform/support/platform_test.h"

namespace tessaly::test {

/// A run whose framework is ready, with the bus, `FileService`, `GlobalScheduler`, `ModelManager`
/// and `ResolutionManager` registered and ready. Start-up is not complete until the test says so.
class FrameTest : public PlatformTest {
 protected:
  FrameTest() { StartFrame(); }
  void TearDown() override;

  /// Ends the run and begins another on the same data folder, with no events recorded yet.
  void RestartFrame();
  /// The last step of that, for a test that has restarted the platform itself.
  void StartFrame();

  /// Opens a window and fits resolution, scale and orientation to it, as start-up would have.
  void OpenScreen(Int2 size = kScreenSize, const Insets& unsafeEdges = {});
  /// Completes `Bootstrap::complete` and sets `BootComplated`.
  static void CompleteStartup();

  template <class T, class... Params>
  static T& StartService(Params&&... params) {
    return Framework::ServiceContainer().StartService<T>(std::forward<Params>(params)...);
  }

  /// Constructs and registers it, without loading.
  template <class T, class... Args>
  static T& AddModel(Args&&... args) {
    return Framework::Service<ModelManager>().SetInstanceForModel(
        std::make_unique<T>(std::forward<Args>(args)...));
  }

  EventRecorder events;

 private:
  void StopRecording();
};

}  // namespace tessaly::test
