/*
 * Creates the one `Platform` of a run and hands it out. `Install` must come before `Get`, and a
 * second `Install` throws. The constructor uses the desktop's own device and launcher where a
 * substitute is null.
 */
#include "platform/platform.h"

#include "engine/core/runtime.h"
#include "platform/desktop/launcher.h"
#include "platform/device/desktop_device.h"
#include "platform/net/http_client.h"

namespace tessaly::platform {
namespace {

std::unique_ptr<Platform>& Installed() { return PerRun<std::unique_ptr<Platform>>(); }

}  // namespace

Platform& Platform::Install(DataFolder folder, Settings settings, Substitutes substitutes) {
  if (Installed()) throw std::logic_error("This run has a platform already");
  // The constructor runs before `reset`, so `Get` still throws inside it, and if it throws,
  // nothing is installed.
  Installed().reset(new Platform(std::move(folder), std::move(settings), std::move(substitutes)));
  return Get();
}

Platform& Platform::Get() {
  if (!Installed()) throw std::logic_error("This run has no platform");
  return *Installed();
}

Platform::Platform(DataFolder folder, Settings settings, Substitutes substitutes)
    : _folder(std::move(folder)),
      _settings(std::move(settings)),
      _preferences(_folder.path() / "preferences.db"),
      _device(std::move(substitutes.device)),
      _launcher(std::move(substitutes.launcher)),
      _http(std::make_unique<HttpClient>(_settings.caFile)) {
  if (!_device) _device = std::make_shared<DesktopDevice>(_preferences);
  if (!_launcher) _launcher = std::make_shared<DesktopLauncher>();
}

// Defined here because destroying the `unique_ptr` needs the complete `HttpClient`.
Platform::~Platform() = default;

}  // namespace tessaly::platform
