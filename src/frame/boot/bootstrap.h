#pragma once

#include "engine/async/task.h"
#include "engine/core/time.h"
#include "frame/events/app_events.h"
#include "frame/services/initialization_state.h"

namespace tessaly::inline frame {

/// How far start-up has come, for everyone who waits for it or contributes a timing. The sequence
/// that moves it on is at the very top, in app/.
struct Bootstrap {
  /// The service container and the global configuration exist.
  static Task<> frameworkReady();
  /// The models are loaded and the start-up events fired. Stays pending if start-up fails.
  static Task<bool> complete() { return initState().InitTask(); }

  /// Filled by whoever has a step to time, from `bootTimer`, and fired at the end of start-up.
  static AppStart& appStart();
  static Stopwatch& bootTimer();

  /// For the sequence: `Start` guards against a second run, and `Confirm` completes `complete`.
  static InitializationState& initState();
  /// For the sequence: creates the container and the configuration, and completes `frameworkReady`.
  static void CreateFramework();

  /// Fires `DailyStartup` on the first launch of a day, the day of install excepted.
  static void NotifyDailyStartup();
  /// Fires `ConsecutiveStartup` or `ConsecutiveStartupInterrupted`.
  static void NotifyContinuousLogin();
  /// Comes after the two above, which read what it overwrites.
  static void SaveLoginDate();
  /// Days since the current streak of daily launches began; negative if it is broken.
  static int CheckContinuousLoginDay();
  /// True for the first call of each calendar day.
  static bool GetIsPaintingNewDay();
};

}  // namespace tessaly::inline frame
