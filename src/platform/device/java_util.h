#pragma once

#include <cstdint>
#include <string>

#include "engine/async/task.h"

namespace tessaly::platform {

enum class VibrateType {
  DEFAULT_AMPLITUDE = -1,
  EFFECT_CLICK = 0,
  EFFECT_DOUBLE_CLICK = 1,
  EFFECT_TICK = 2,
  EFFECT_HEAVY_CLICK = 5,
};

/// The game's door to the device: facts about it and about the application, the advertising id and
/// vibration. The half that makes and saves textures is in images/. Main thread only.
struct JavaUtil {
  static std::string GetVersion();
  static int GetVersionCode();

  static std::string GetAndroidId();
  static std::string GetCarrierNetworkType();
  static std::string GetMcc();
  static std::string GetMnc();
  /// "1" or "0".
  static std::string GetLimitAdTrackingEnabled();
  static std::string GetManufacturer();
  static std::string GetBrand();
  static std::string GetModel();
  static std::string GetLocale();
  static std::string GetBuildID();
  static std::string GetOSVersion();
  static int GetAPILevel();

  static void PrepareGAID();
  static bool IsGAIDAquired();
  /// Empty if the device has not come up with one in ten seconds.
  static Task<std::string> GetGAID();

  /// At the strength that suits this make of device, whatever the type.
  static void Vibrate(int milliseconds, VibrateType type);

  static bool GetIsLandScape();
  /// Milliseconds since 1970, UTC.
  static std::int64_t GetAppLaunchTimeSnap();

  /// The opening screen's two calls. A desktop shows no splash of its own, and has no render
  /// thread to prepare.
  static void HideSplash() {}
  static void Init() {}
};

}  // namespace tessaly::platform
