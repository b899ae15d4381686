#pragma once

#include <memory>

#include "engine/core/time.h"
#include "platform/device/device.h"
#include "platform/files/data_folder.h"
#include "platform/files/preferences.h"
#include "platform/settings/settings.h"

namespace tessaly::platform {

class HttpClient;
class Launcher;

/// What a run takes in place of the desktop's own. Null keeps the real thing.
struct Substitutes {
  std::shared_ptr<Device> device;
  std::shared_ptr<Launcher> launcher;
};

/// Everything outside the game that one run works with: its data folder, its settings, the
/// preference store, the network and the device. The run owns it. Installed straight after the
/// engine is made, it outlasts the scene, every service and every pool job.
class Platform {
 public:
  /// Throws `FileError` if the preferences cannot be opened.
  static Platform& Install(DataFolder folder, Settings settings, Substitutes substitutes = {});
  /// Any thread. Throws if none is installed.
  static Platform& Get();

  ~Platform();

  /// Absolute, with no slash at the end.
  const Path& dataFolder() const { return _folder.path(); }
  const Settings& settings() const { return _settings; }
  UtcTime launchTime() const { return _launchTime; }

  Preferences& preferences() { return _preferences; }
  Device& device() { return *_device; }
  Launcher& launcher() { return *_launcher; }
  /// Carries the `WebRequest`s.
  HttpClient& http() { return *_http; }

 private:
  Platform(DataFolder folder, Settings settings, Substitutes substitutes);

  DataFolder _folder;
  Settings _settings;
  UtcTime _launchTime = Time::utcNow();
  Preferences _preferences;
  std::shared_ptr<Device> _device;
  std::shared_ptr<Launcher> _launcher;
  std::unique_ptr<HttpClient> _http;
};

inline Preferences& Prefs() { return Platform::Get().preferences(); }
inline const Settings& CurrentSettings() { return Platform::Get().settings(); }

}  // namespace tessaly::platform
