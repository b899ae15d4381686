#pragma once

#include <memory>

#include "platform/device/device.h"

namespace tessaly::platform {

class Preferences;

/// A Linux computer. Its device id and advertising id are random and kept in the preferences, so
/// they tell nothing about the machine and go with the data folder. It has no carrier, and vibrates
/// through a game controller or another haptic device if one is attached.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(Preferences& preferences);
  ~DesktopDevice() override;

  /// The device id as the preferences hold it now.
  const DeviceFacts& facts() const override;
  Reachability reachability() const override;

  void PrepareGAID() override;
  bool IsGAIDAquired() const override { return _advertisingPrepared; }
  /// As the preferences hold it now.
  std::string GetGAID() const override;

  void Vibrate(int strength, std::chrono::milliseconds duration) override;

 private:
  class Rumble;

  Preferences& _preferences;
  mutable DeviceFacts _facts;
  bool _advertisingPrepared = false;
  std::unique_ptr<Rumble> _rumble;
};

}  // namespace tessaly::platform
