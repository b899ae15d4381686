/*
 * Serves start-up facts from the Facts record that PerRun hands out, except for the daily-game
 * flag, which is read from and written to the preferences at each call.
 */
#include "frame/boot/app_facts.h"

#include "engine/core/runtime.h"
#include "platform/platform.h"

namespace tessaly::inline frame {
namespace {

constexpr char kDailyGameSetupKey[] = "isDailyGameSetup";

struct Facts {
  bool landscape = false;
  bool bootCompleted = false;
  std::vector<std::function<void(bool)>> localizeInitList;
};

}  // namespace

bool AppFacts::IsLandscape() { return PerRun<Facts>().landscape; }
void AppFacts::SetIsLandscape(bool landscape) { PerRun<Facts>().landscape = landscape; }

// A stored value other than 1 reads as false.
bool AppFacts::isDailyGameSetup() { return platform::Prefs().GetInt(kDailyGameSetupKey) == 1; }

void AppFacts::SetIsDailyGameSetup(bool setUp) {
  platform::Prefs().SetInt(kDailyGameSetupKey, setUp ? 1 : 0);
}

bool AppFacts::BootComplated() { return PerRun<Facts>().bootCompleted; }
void AppFacts::SetBootComplated(bool completed) { PerRun<Facts>().bootCompleted = completed; }

// Hands out the list itself, so callers add and remove entries in place.
std::vector<std::function<void(bool)>>& AppFacts::LocalizeInitList() {
  return PerRun<Facts>().localizeInitList;
}

}  // namespace tessaly::inline frame
