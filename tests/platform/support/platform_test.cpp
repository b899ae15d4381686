/*
 * Installs the platform over the running engine; a restart stops that engine first and passes the
 * same device and launcher again.
 */
#include "tests/platform/support/platform_test.h"

namespace tessaly::test {

PlatformTest::PlatformTest() {
  settings.picturesDir = temp / "Pictures";
  InstallPlatform();
}

void PlatformTest::RestartPlatform() {
  StopEngine();
  StartEngine();
  InstallPlatform();
}

void PlatformTest::InstallPlatform() {
  platform::Platform::Install(platform::DataFolder(dataFolder), settings, {device, launcher});
}

}  // namespace tessaly::test
