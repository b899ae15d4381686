#pragma once

#include <functional>
#include <vector>

namespace tessaly::inline frame {

/// What start-up finds out about this run, and many screens read.
struct AppFacts {
  /// Sent with content requests.
  static constexpr int thisAppID = 7;

  /// Whether the layout is the landscape one. Fixed at start-up.
  static bool IsLandscape();
  static void SetIsLandscape(bool landscape);

  /// Set on the first launch of a new day, and kept in the preferences.
  static bool isDailyGameSetup();
  static void SetIsDailyGameSetup(bool setUp);

  /// True from the very end of start-up, a little after `Bootstrap::complete`.
  static bool BootComplated();
  static void SetBootComplated(bool completed);

  /// Where texts that appear before then leave their first localisation, to be called one a frame.
  /// An entry must survive its text: hold that by a `Weak`.
  static std::vector<std::function<void(bool force)>>& LocalizeInitList();
};

}  // namespace tessaly::inline frame
