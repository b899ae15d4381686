/*
 * Describes a Linux computer from sysfs, `uname`, `sysinfo` and the environment, mostly once, in
 * the constructor. Network links are looked up anew at each call. The two ids live in the
 * preferences: `KeepId` writes one only where the key is missing, and the getters read it back.
 * The constructor provides the device id, `PrepareGAID` the advertising id, and the first
 * vibration starts the haptic subsystem.
 */
#include "platform/device/desktop_device.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "platform/files/preferences.h"

namespace tessaly::platform {
namespace {

// The strength that becomes SDL's 1.0; 51, for example, becomes 0.2.
constexpr float kFullStrength = 255;

// The first line of a firmware entry, or the fallback if the entry cannot be read or that line is
// empty.
std::string FirmwareFact(std::string_view name, const std::string& fallback) {
  std::ifstream file(fmt::format("/sys/class/dmi/id/{}", name));
  std::string line;
  return std::getline(file, line) && !line.empty() ? line : fallback;
}

std::string UserLocale() {
  // In their order of precedence; an empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view setting = value;
    // "de_DE.UTF-8" becomes "de_DE". Without either sign the search gives npos, and the whole
    // setting is kept.
    const std::string_view locale = setting.substr(0, setting.find_first_of(".@"));
    if (locale != "C" && locale != "POSIX") return std::string(locale);
    // A plain "C" ends the search instead of yielding to a weaker variable: LC_ALL=C with
    // LANG=de_DE gives "en_US".
    break;
  }
  return "en_US";
}

std::optional<std::int64_t> TotalMemoryKb() {
  struct sysinfo system{};
  if (sysinfo(&system) != 0) return std::nullopt;
  // `totalram` counts blocks of `mem_unit` bytes, so 16,777,216 blocks of one byte are 16,384 KB.
  return system.totalram * system.mem_unit / 1024;
}

constexpr char kDeviceIdKey[] = "DEVICE_ID";
constexpr char kAdvertisingIdKey[] = "ADVERTISING_ID";

/// Makes sure that the key holds an id. A new one is `pattern` with a random hexadecimal digit for
/// each x. The store may later hold another, which another program had written there first, so the
/// id is read from the store whenever it is wanted.
void KeepId(Preferences& preferences, std::string_view key, std::string pattern) {
  if (preferences.HasKey(key)) return;
  std::random_device random;
  for (char& digit : pattern) {
    if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
  }
  preferences.SetString(key, pattern, KeyKind::Identifier);
}

// An entry may have no address at all, and a link is also listed with its hardware address, so
// only one with an IP address counts.
bool IsConnected(const ifaddrs& link) {
  return link.ifa_addr && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK) &&
         (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

/// The first haptic device that can rumble, if there is one.
class DesktopDevice::Rumble {
 public:
  Rumble() {
    for (int index = 0; _started && !_haptic && index < SDL_NumHaptics(); ++index) {
      _haptic = SDL_HapticOpen(index);
      // A device that opens but cannot rumble is closed and the pointer cleared, which lets the
      // loop try the next.
      if (_haptic && SDL_HapticRumbleInit(_haptic) != 0) {
        SDL_HapticClose(std::exchange(_haptic, nullptr));
      }
    }
  }

  ~Rumble() {
    if (_haptic) SDL_HapticClose(_haptic);
    if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Play(float strength, std::chrono::milliseconds duration) {
    if (_haptic) SDL_HapticRumblePlay(_haptic, strength, duration.count());
  }

 private:
  // Set before the constructor's body runs, which opens nothing if this failed. The destructor
  // closes the device before it quits the subsystem.
  bool _started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  SDL_Haptic* _haptic = nullptr;
};

DesktopDevice::DesktopDevice(Preferences& preferences) : _preferences(preferences) {
  KeepId(preferences, kDeviceIdKey, "xxxxxxxxxxxxxxxx");
  // Zeroed, so that its strings are empty if `uname` fails.
  utsname system{};
  uname(&system);
  const std::string maker = FirmwareFact("sys_vendor", "unknown");
  _facts = {.manufacturer = maker,
            .brand = FirmwareFact("board_vendor", maker),
            .model = FirmwareFact("product_name", system.machine),
            .locale = UserLocale(),
            .buildId = system.version,
            .osVersion = fmt::format("{} {}", system.sysname, system.release),
            .carrierNetworkType = "unknown",
            .totalMemoryKb = TotalMemoryKb()};
}

DesktopDevice::~DesktopDevice() = default;

Reachability DesktopDevice::reachability() const {
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return Reachability::NotReachable;
  auto best = Reachability::NotReachable;
  for (const ifaddrs* link = links; link; link = link->ifa_next) {
    if (!IsConnected(*link)) continue;
    // Linux names mobile broadband links with this prefix, as in "wwan0".
    const bool modem = std::string_view(link->ifa_name).starts_with("ww");
    // Relies on the order of the enumerators: with both "wwan0" and "eth0" connected, the local
    // network wins.
    best =
        std::max(best, modem ? Reachability::CarrierDataNetwork : Reachability::LocalAreaNetwork);
  }
  freeifaddrs(links);
  return best;
}

const DeviceFacts& DesktopDevice::facts() const {
  // Callers share one object, so this also updates the id behind references handed out earlier.
  _facts.deviceId = _preferences.GetString(kDeviceIdKey);
  return _facts;
}

void DesktopDevice::PrepareGAID() {
  // The fixed 4 and 8 mark the version and variant of a random UUID.
  KeepId(_preferences, kAdvertisingIdKey, "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx");
  _advertisingPrepared = true;
}

std::string DesktopDevice::GetGAID() const {
  return _advertisingPrepared ? _preferences.GetString(kAdvertisingIdKey) : std::string();
}

void DesktopDevice::Vibrate(int strength, std::chrono::milliseconds duration) {
  // Made once and kept, so the search for a device happens only at the first call.
  if (!_rumble) _rumble = std::make_unique<Rumble>();
  _rumble->Play(static_cast<float>(strength) / kFullStrength, duration);
}

}  // namespace tessaly::platform
