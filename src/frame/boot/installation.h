#pragma once

#include <string>

namespace tessaly::inline frame {

/// How old this installation is and where it came from, as the preferences remember it.
struct Installation {
  /// Holds the day of install, once analytics has stored it.
  static constexpr char kDayOneKey[] = "LOG_SERVICE_DAY_ONE";

  /// Whole days since the start of the day of install; 0 while that is not stored.
  static int GetAbsoluteDay();

  /// The attribution status, "Organic" until one is reported. Only the first report is kept.
  static std::string media_source();
  static void SetMedia_source(const std::string& source);

  /// Whether the player belongs to audience B: not organic, and past the second day.
  static bool show_TypeB();
};

}  // namespace tessaly::inline frame
