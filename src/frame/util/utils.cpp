/*
 * Converts dates, prices, colours and texts, and asks the platform about the device. Dates leave
 * through `FormatDate` and come in through `ParseDate`, which share the two formats below, so
 * changing the short one would make dates stored earlier read as now. Preferences hold that short
 * form, so a date read back from them is midnight of its day. No state is kept here; what is
 * remembered lies in the platform's preferences.
 */
#include "frame/util/utils.h"

#include <charconv>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/log.h"
#include "platform/device/java_util.h"
#include "platform/formats/md5.h"
#include "platform/platform.h"

namespace tessaly::inline frame {
namespace {

namespace chrono = std::chrono;

// Dates are stored, so they go through the classic locale whatever the player's is.
constexpr char kShortDate[] = "%m/%d/%Y";
constexpr char kFullDate[] = "%A, %d %B %Y %H:%M";

std::string FormatDate(DateTime dateTime, const char* format) {
  const std::time_t seconds = chrono::floor<chrono::seconds>(dateTime.time_since_epoch()).count();
  // `DateTime` already counts local time, so the UTC conversion merely splits it into fields; a
  // local one would shift it by the zone again.
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::put_time(&fields, format);
  return text.str();
}

std::optional<DateTime> ParseDate(const std::string& str, const char* format) {
  // The stream takes a text that ends early for a match, so the end is marked and must be reached.
  constexpr char kEnd = '\x03';
  std::istringstream text(str + kEnd);
  text.imbue(std::locale::classic());
  std::tm fields{};
  if (!(text >> std::get_time(&fields, format)) || text.get() != kEnd) return std::nullopt;

  // Each field can be in range while the day does not exist: 02/30/2024 gets this far and is
  // turned away by `ok`.
  const auto date = chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
  if (!date.ok()) return std::nullopt;
  return chrono::local_days(date) + chrono::hours(fields.tm_hour) + chrono::minutes(fields.tm_min);
}

std::string WithTwoDecimals(float amount, std::string_view suffix) {
  // Rounding to hundredths in float comes first and decides the result: 2.675 becomes 267.5, then
  // 268, and prints as 2.68. The format alone would see the slightly smaller float and print 2.67.
  return fmt::format("{:.2f}{}", std::nearbyint(amount * 100) / 100, suffix);
}

}  // namespace

Color Utils::ColorFromHexString(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6) throw std::invalid_argument("Color not valid");
  std::uint32_t rgb = 0;
  const char* const digits = std::to_address(hex.begin());
  const char* const end = std::to_address(hex.end());
  // The end pointer also catches a bad digit halfway, as "12G456" stops at the G. Six digits
  // cannot overflow 32 bits.
  if (std::from_chars(digits, end, rgb, 16).ptr != end) {
    throw std::invalid_argument(fmt::format("\"{}\" is not hexadecimal", hex));
  }
  return Color::FromRgb(rgb);
}

int Utils::Mod(int a, int b) {
  if (b == 0) return a;
  const std::int64_t divisor = b;
  // The first remainder has the sign of `a`, and adding the divisor corrects it: for -7 and 3 it
  // goes -1, 2, 2. The sum can exceed an `int`, hence the 64 bits.
  return static_cast<int>((a % divisor + divisor) % divisor);
}

std::string Utils::FormatDecimalPrice(float price) {
  constexpr float kThousand = 1e3f, kMillion = 1e6f;
  if (price <= 0.01f) return "0.01";
  if (price < kThousand) return WithTwoDecimals(price, "");
  if (price < kMillion) return WithTwoDecimals(price / kThousand, "k");
  return WithTwoDecimals(price / kMillion, "m");
}

std::string Utils::ToMD5String(std::string_view input) {
  std::string ascii;
  for (const unsigned char byte : input) {
    const bool continuesCharacter = (byte & 0xc0) == 0x80;
    // Only the first byte of a character adds a "?", so a three-byte character gives one, not
    // three.
    if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return platform::Md5Hex(ascii);
}

std::string Utils::GetPackageVersion() { return platform::JavaUtil::GetVersion(); }

std::string Utils::GetNetworkStatus() {
  switch (platform::Platform::Get().device().reachability()) {
    case platform::Reachability::NotReachable:
      return "no_signal";
    case platform::Reachability::LocalAreaNetwork:
      return "wifi";
    default:
      return platform::JavaUtil::GetCarrierNetworkType();
  }
}

int Utils::GetTotalMemoryInGB() {
  constexpr int kAssumedGB = 16;
  constexpr int kKilobytesPerGB = 1'000'000;
  const auto kilobytes = platform::Platform::Get().device().facts().totalMemoryKb;
  return kilobytes ? static_cast<int>(*kilobytes / kKilobytesPerGB) : kAssumedGB;
}

std::string Utils::GetLocationString(ViewType viewType) {
  switch (viewType) {
    case ViewType::CollectionView:
      return "Collection";
    case ViewType::LibraryView:
      return "Library";
    case ViewType::DailyView:
      return "Daily";
    case ViewType::MyView:
      return "Gallery";
    default:
      return "Unknow";
  }
}

std::string Utils::DateTimeToString(DateTime dateTime) { return FormatDate(dateTime, kShortDate); }

std::string Utils::DateTimeToString_Time(DateTime dateTime) {
  return FormatDate(dateTime, kFullDate);
}

DateTime Utils::StringToDateTime(const std::string& str) {
  for (const char* format : {kShortDate, kFullDate}) {
    if (const auto parsed = ParseDate(str, format)) return *parsed;
  }
  Log::Info("Invalid time string format !!");
  return Time::localNow();
}

double Utils::DaysBetween(DateTime from, DateTime to) {
  return chrono::duration<double, chrono::days::period>(to - from).count();
}

int Utils::WholeDaysBetween(DateTime from, DateTime to) {
  // The floor matters for negative spans: half a day back is -1, where the cast alone would give
  // 0.
  return static_cast<int>(chrono::floor<chrono::days>(to - from).count());
}

bool Utils::IsToday(DateTime dateTime) {
  return chrono::floor<chrono::days>(dateTime) == chrono::floor<chrono::days>(Time::localNow());
}

void Utils::SaveCurrentDateToPreference(const std::string& key) {
  platform::Prefs().SetString(key, DateTimeNowToString());
}

DateTime Utils::GetDateFromPreference(const std::string& key, bool includeDayOne) {
  constexpr DateTime kEarliest = chrono::local_days(chrono::year(1) / 1 / 1);
  // A stored text that cannot be read gives now, even with `includeDayOne`, which speaks only for
  // a missing key.
  if (platform::Prefs().HasKey(key)) return StringToDateTime(platform::Prefs().GetString(key));
  return includeDayOne ? kEarliest : Time::localNow();
}

int Utils::ADDAndSave_GameStartTimes(const std::string& key) {
  return platform::Prefs().AddInt(key, 1);
}

}  // namespace tessaly::inline frame
