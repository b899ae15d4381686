/*
 * Starts, restarts and ends the framework under a test. `StartFrame` puts the recorder on the bus
 * before it starts the other services, so that their events are kept too, and returns once the
 * resolution is ready.
 */
#include "tests/frame/support/frame_test.h"

#include "frame/boot/app_facts.h"
#include "frame/services/file_service.h"
#include "frame/services/global_scheduler.h"
#include "frame/services/resolution_manager.h"

namespace tessaly::test {

void FrameTest::TearDown() {
  StopRecording();
  PlatformTest::TearDown();
}

void FrameTest::RestartFrame() {
  StopRecording();
  RestartPlatform();
  StartFrame();
}

void FrameTest::StartFrame() {
  Bootstrap::CreateFramework();
  StartService<GlobalEventService>().AddListener(events);
  StartService<FileService>();
  StartService<GlobalScheduler>();
  StartService<ModelManager>();
  StartService<ResolutionManager>(ResolutionManager::ResolutionConfig{});
  Await(Framework::ServiceReady<ResolutionManager>());
}

void FrameTest::OpenScreen(Int2 size, const Insets& unsafeEdges) {
  OpenWindow(size, unsafeEdges);
  auto& resolution = Framework::Service<ResolutionManager>();
  // Has to follow `OpenWindow`, as the fit is made to the current screen, and precede
  // `SetScaleFactor`, which takes the scale that results from it.
  resolution.Init({}).Detach();
  Stage::Get().SetScaleFactor(resolution.CanvasScaleFactor());
  AppFacts::SetIsLandscape(size.x > size.y);
}

void FrameTest::CompleteStartup() {
  Bootstrap::initState().Confirm();
  AppFacts::SetBootComplated(true);
}

// Records can hold textures, which must not outlive the run.
void FrameTest::StopRecording() {
  events.EndWork();
  events.Clear();
}

}  // namespace tessaly::test
