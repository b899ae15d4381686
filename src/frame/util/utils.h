#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "frame/enums.h"

namespace tessaly::inline frame {

/// Small helpers that many parts of the game share.
struct Utils {
  static constexpr Color TrasparentWhite{1, 1, 1, 0};
  static constexpr Color OpaqueWhite{1, 1, 1, 1};

  /// From "RRGGBB", with or without a leading "#". Throws for anything else.
  static Color ColorFromHexString(std::string_view hex);
  static bool Approximate(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }
  /// The remainder with the sign of `b`, or `a` if that is 0.
  static int Mod(int a, int b);
  /// "0.99", "1.50k" or "2.35m", and never less than "0.01".
  static std::string FormatDecimalPrice(float price);
  /// 32 lower-case digits. A character outside ASCII counts as "?". Any thread.
  static std::string ToMD5String(std::string_view input);

  static std::string GetPackageVersion();
  /// "no_signal", "wifi", or the type of the carrier's network.
  static std::string GetNetworkStatus();
  /// Rounded down; 16 if it cannot be found out.
  static int GetTotalMemoryInGB();
  /// What reports call a main page.
  static std::string GetLocationString(ViewType viewType);

  /// "03/07/2024", the month first.
  static std::string DateTimeToString(DateTime dateTime);
  static std::string DateTimeNowToString() { return DateTimeToString(Time::localNow()); }
  /// "Thursday, 07 March 2024 14:05".
  static std::string DateTimeToString_Time(DateTime dateTime);
  static std::string DateTimeNowToString_Time() { return DateTimeToString_Time(Time::localNow()); }
  /// Reads either form. Any other text is logged and reads as now.
  static DateTime StringToDateTime(const std::string& str);
  /// Days with their fraction, negative if `to` is the earlier.
  static double DaysBetween(DateTime from, DateTime to);
  /// The same, rounded down.
  static int WholeDaysBetween(DateTime from, DateTime to);
  static bool IsToday(DateTime dateTime);

  static void SaveCurrentDateToPreference(const std::string& key);
  /// A missing key reads as the first day of the year 1 with `includeDayOne`, and otherwise as now.
  static DateTime GetDateFromPreference(const std::string& key, bool includeDayOne);
  /// Adds one to the counter that is stored under the key, and returns it.
  static int ADDAndSave_GameStartTimes(const std::string& key);
};

}  // namespace tessaly::inline frame
