/*
 * Answers the game's questions about the device by forwarding them, call by call, to the running
 * platform's `Device`, its `DeviceFacts` and the current settings. Apart from the vibration
 * strength, nothing is kept here, so the platform must be up before a call. Only the advertising
 * id takes time: `GetGAID` is a coroutine that asks for it and then polls.
 */
#include "platform/device/java_util.h"

#include <utility>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "platform/platform.h"

namespace tessaly::platform {
namespace {

constexpr float kAdvertisingIdPollSeconds = 0.1f;
// Times the pause above, this is the wait before `GetGAID` gives up: 100 × 0.1 s = 10 s.
constexpr int kAdvertisingIdPolls = 100;

constexpr int kDefaultStrength = 60;
constexpr std::pair<std::string_view, int> kStrengthByManufacturer[] = {
    {"motorola", 80}, {"HUAWEI", 80}, {"Redmi", 50}, {"Xiaomi", 50},
    {"OnePlus", 100}, {"OPPO", 100},  {"vivo", 100},
};

Device& TheDevice() { return Platform::Get().device(); }
const DeviceFacts& Facts() { return TheDevice().facts(); }

/// Worked out at the run's first vibration.
struct VibrationStrength {
  // `value` already holds the default when this body runs, so a make that is not in the table
  // keeps 60. The match is exact, case included: "HUAWEI" gives 80, "Huawei" 60.
  VibrationStrength() {
    const std::string& made = Facts().manufacturer;
    for (const auto& [manufacturer, strength] : kStrengthByManufacturer) {
      if (manufacturer == made) value = strength;
    }
  }

  int value = kDefaultStrength;
};

}  // namespace

std::string JavaUtil::GetVersion() { return CurrentSettings().versionName; }
int JavaUtil::GetVersionCode() { return CurrentSettings().versionCode; }

std::string JavaUtil::GetAndroidId() { return Facts().deviceId; }
std::string JavaUtil::GetCarrierNetworkType() { return Facts().carrierNetworkType; }
std::string JavaUtil::GetMcc() { return Facts().mcc; }
std::string JavaUtil::GetMnc() { return Facts().mnc; }
std::string JavaUtil::GetLimitAdTrackingEnabled() { return Facts().limitAdTracking ? "1" : "0"; }
std::string JavaUtil::GetManufacturer() { return Facts().manufacturer; }
std::string JavaUtil::GetBrand() { return Facts().brand; }
std::string JavaUtil::GetModel() { return Facts().model; }
std::string JavaUtil::GetLocale() { return Facts().locale; }
std::string JavaUtil::GetBuildID() { return Facts().buildId; }
std::string JavaUtil::GetOSVersion() { return Facts().osVersion; }
int JavaUtil::GetAPILevel() { return Facts().apiLevel; }

void JavaUtil::PrepareGAID() { TheDevice().PrepareGAID(); }
bool JavaUtil::IsGAIDAquired() { return TheDevice().IsGAIDAquired(); }

// Starts the request itself, so a caller need not call `PrepareGAID` first. The id is checked
// before the limit, so one that arrives during the hundredth pause is still returned.
Task<std::string> JavaUtil::GetGAID() {
  PrepareGAID();
  for (int poll = 0; !IsGAIDAquired(); ++poll) {
    if (poll == kAdvertisingIdPolls) {
      Log::Warning("The device gave no advertising id");
      co_return std::string();
    }
    co_await Delay(kAdvertisingIdPollSeconds);
  }
  co_return TheDevice().GetGAID();
}

void JavaUtil::Vibrate(int milliseconds, VibrateType /*type*/) {
  TheDevice().Vibrate(PerRun<VibrationStrength>().value, std::chrono::milliseconds(milliseconds));
}

bool JavaUtil::GetIsLandScape() {
  const Vec2 screen = Stage::Get().screenSize();
  // A square screen counts as portrait.
  return screen.x > screen.y;
}

std::int64_t JavaUtil::GetAppLaunchTimeSnap() {
  // The bare tick count, with no conversion: `launchTime()` has to count in milliseconds for the
  // header's unit to hold.
  return Platform::Get().launchTime().time_since_epoch().count();
}

}  // namespace tessaly::platform
