#pragma once

#include <memory>

#include "platform/desktop/launcher.h"
#include "platform/platform.h"
#include "tests/engine/support/engine_test.h"
#include "tests/platform/support/fake_device.h"
#include "tests/platform/support/temp_folder.h"

namespace tessaly::test {

/// A running engine with a platform on a temp folder, a fake device, and a launcher that opens
/// nothing. Albums go to `temp / "Pictures"`.
class PlatformTest : public EngineTest {
 protected:
  PlatformTest();

  /// Ends the run and begins another on the same data folder, with `settings` as they are now.
  void RestartPlatform();
  /// The second half of that, for a test that has called `StopEngine` and `StartEngine` itself.
  void InstallPlatform();

  TempFolder temp;
  const std::filesystem::path dataFolder = temp / "Data";
  platform::Settings settings = platform::Settings::Load();
  const std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
  const std::shared_ptr<platform::RecordingLauncher> launcher =
      std::make_shared<platform::RecordingLauncher>();
};

}  // namespace tessaly::test
