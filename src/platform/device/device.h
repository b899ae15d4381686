#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace tessaly::platform {

/// What stays the same about a device while the game runs.
struct DeviceFacts {
  std::string manufacturer;
  std::string brand;
  std::string model;
  std::string locale;  ///< Like "en_US".
  std::string buildId;
  std::string osVersion;
  int apiLevel = 0;
  std::string deviceId;
  std::string mcc;
  std::string mnc;
  std::string carrierNetworkType;
  bool limitAdTracking = true;
  std::optional<std::int64_t> totalMemoryKb;
};

enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

/// The machine that the game runs on, as a phone's plug-in presents it. Most callers want
/// `JavaUtil`. Main thread only.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& facts() const = 0;
  virtual Reachability reachability() const = 0;

  /// Starts to fetch the advertising id, which is empty until it has been acquired.
  virtual void PrepareGAID() = 0;
  virtual bool IsGAIDAquired() const = 0;
  virtual std::string GetGAID() const = 0;

  /// `strength` is from 1 to 255. Does nothing where nothing can shake.
  virtual void Vibrate(int strength, std::chrono::milliseconds duration) = 0;
};

}  // namespace tessaly::platform
