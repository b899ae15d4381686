/*
 * Answers catalogue requests with JSON: the launch data with banners and categories, one
 * category's pictures, the daily pictures, and a lookup by ids. The last three pass a list of ids
 * to List, which pages it and describes the ids that Picture::Find knows. Whether a picture is
 * new, daily, marked or locked follows from its family and number alone, so DailyId and Describe
 * must agree on how days map to numbers.
 */
#include "sample/catalogue.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "sample/art/banners.h"
#include "sample/art/picture.h"
#include "sample/sample_server.h"

namespace tessaly::sample {
namespace {

using Json = nlohmann::ordered_json;
using Ids = std::vector<std::string>;

/// The families that are published, each with the picture that it opens "For You" with.
struct Series {
  std::string_view family;
  std::string_view category;
  int featured;
};

// The order matters: lists go through it in turn, and daily ids and dates are computed from a
// row's place, so a moved row shifts them. Each family must also exist in the picture table,
// because IdsIn dereferences what Find returns.
constexpr Series kSeries[] = {
    {"animal", "Animals", 1},
    {"mandala", "Mandalas", 4},
    {"butterfly", "Butterflies", 3},
    {"landscape", "Landscapes", 3},
    {"flowers", "Flowers", 1},
    {"still", "Still Life", 1},
    {"sea", "Ocean", 2},
    {"glass", "Stained Glass", 7},
    {"balloons", "Landscapes", 5},
    {"tiles", "Patterns", 11},
};
constexpr int kSeriesCount = std::size(kSeries);

/// A category's id is its place here, from 1.
constexpr std::string_view kCategories[] = {
    "For You",     "New",   "Animals",    "Flowers",       "Mandalas", "Landscapes",
    "Butterflies", "Ocean", "Still Life", "Stained Glass", "Patterns", "Wallpapers"};

// Each family's numbers: the library's, then the new ones, and far beyond them the daily ones.
constexpr int kLibraryNumbers = 18;
constexpr int kNewNumbers = 4;
constexpr int kFirstDailyNumber = 1000;

constexpr int kForYouRounds = 13;
constexpr int kDailyDays = 93;

std::string IdOf(const Series& series, int number) {
  return fmt::format("{}-{}", series.family, number);
}

Ids IdsIn(std::string_view category) {
  Ids ids;
  // The outer loop is the round, so the list takes one picture from each family in turn.
  const auto add = [&](int rounds, const auto& numberOf, const auto& wanted) {
    for (int round = 0; round < rounds; ++round) {
      for (const Series& series : kSeries) {
        if (const std::string id = IdOf(series, numberOf(series, round)); wanted(series, id))
          ids.push_back(id);
      }
    }
  };
  const auto all = [](const Series&, const std::string&) { return true; };
  const auto fromFeatured = [](const Series& series, int round) {
    // Counts from the featured number and wraps within 1 to 18: featured 4 gives 4 in round 0, 18
    // in round 14 and 1 in round 15.
    return (series.featured - 1 + round) % kLibraryNumbers + 1;
  };

  if (category == "For You") {
    ids.emplace_back(kStarterPictureId);
    add(kForYouRounds, fromFeatured, all);
  } else if (category == "New") {
    add(
        kNewNumbers,
        [](const Series& series, int round) {
          // Gives 19 to 22, each once in four rounds; featured 7 starts at 22.
          return kLibraryNumbers + (series.featured + round) % kNewNumbers + 1;
        },
        all);
  } else {
    add(kLibraryNumbers, fromFeatured, [&](const Series& series, const std::string& id) {
      return category == "Wallpapers" ? Picture::Find(id)->wallpaper()
                                      : series.category == category;
    });
  }
  return ids;
}

std::string DailyId(std::chrono::sys_days date) {
  // Days before the epoch count as day 0, which keeps the row index from being negative. Day
  // 19,723 gives row 3 and number 1000 + 1972, so "landscape-2972".
  const int day = std::max(0, int(date.time_since_epoch().count()));
  return IdOf(kSeries[day % kSeriesCount], kFirstDailyNumber + day / kSeriesCount);
}

Json Describe(const Picture& picture, const std::string& address) {
  enum Marker { kNew = 0, kNoMarker = 4, kHot = 5, kWallpaper = 9 };
  enum Unlock { kFree = 0, kVideo = 1, kVip = 2 };
  constexpr std::int64_t kSecondsPerDay = 86'400, kLibraryOpeningDay = 19'723;

  const std::string id = picture.id();
  const Series* series = std::ranges::find(kSeries, picture.family(), &Series::family);
  // A picture of an unpublished family, such as the starter, has no row here. `series` is then the
  // end of the array and may only be used when `listed` holds.
  const bool listed = series != std::end(kSeries);
  const int number = picture.number();
  const bool daily = listed && number >= kFirstDailyNumber;
  const bool inLibrary = listed && number <= kLibraryNumbers;
  // The reverse of DailyId: "landscape-2972" gives 1972 * 10 + 3 = 19,723.
  const std::int64_t day =
      daily ? (number - kFirstDailyNumber) * kSeriesCount + (series - kSeries) : kLibraryOpeningDay;

  // Later tests win. In the library, 2, 10 and 18 are hot, and 5 and 16 are wallpapers; 19 to 999
  // count as new.
  Marker marker = listed && !daily && !inLibrary ? kNew : kNoMarker;
  if (inLibrary && number % 8 == 2) marker = kHot;
  if (inLibrary && picture.wallpaper()) marker = kWallpaper;
  Unlock unlock = kFree;
  if (inLibrary && number % 10 == 7) unlock = kVideo;
  if (inLibrary && number == 11) unlock = kVip;

  // `online_date` is noon of the day, in seconds.
  return {{"paint_id", id},
          {"size", picture.wallpaper() ? "wallpaper" : "normal"},
          {"color", picture.colored() ? "colored" : "plain"},
          {"online_date", day * kSecondsPerDay + kSecondsPerDay / 2},
          {"corner_marker", int(marker)},
          {"unlock_type", int(unlock)},
          {"i512_url", fmt::format("{}/thumbnails/{}.png", address, id)},
          {"category_names", listed ? series->category : kCategories[0]},
          {"zip_file", fmt::format("{}/packages/v1/{}.zip", address, id)},
          {"zip_file_v2", fmt::format("{}/packages/v2/{}.zip", address, id)}};
}

std::string Slug(std::string_view name) {
  std::string slug;
  for (const char letter : name) slug += letter == ' ' ? '-' : char(std::tolower(letter));
  return slug;
}

}  // namespace

std::string Catalogue::Launch() const {
  Json banners, categories;
  for (const Banner& banner : Banners()) {
    // The size is read before the new entry is added, so ids count from 1.
    banners.push_back({{"id", banners.size() + 1},
                       {"link_name", banner.name},
                       {"type", banner.linkType},
                       {"url", banner.link},
                       {"image", fmt::format("{}/banners/{}.png", _address, banner.name)},
                       {"language_image", ""}});
  }
  for (const std::string_view name : kCategories) {
    categories.push_back({{"id", categories.size() + 1},
                          {"category_uid", Slug(name)},
                          {"category_name", name},
                          {"language_category_name", name}});
  }
  return Json{{"banner", banners}, {"category", categories}}.dump();
}

std::string Catalogue::Category(std::size_t id, Page page) const {
  // A deep link opens "For You" under the id 0, and the list then keeps asking by that id.
  id = std::max<std::size_t>(id, 1);
  // Ids past the last category give an empty list rather than an error.
  return List(id <= std::size(kCategories) ? IdsIn(kCategories[id - 1]) : Ids(), page);
}

std::string Catalogue::Daily(std::chrono::year_month_day today, Page page) const {
  Ids ids;
  for (int ago = 0; ago < kDailyDays; ++ago) {
    ids.push_back(DailyId(std::chrono::sys_days(today) - std::chrono::days(ago)));
  }
  return List(ids, page);
}

std::string Catalogue::LookUp(const Ids& ids) const { return List(ids, {0, ids.size()}); }

std::string Catalogue::List(const Ids& ids, Page page) const {
  Json data = Json::array();
  // The offset counts ids but the limit counts pictures found, so an unknown id is skipped without
  // using up a place.
  for (std::size_t i = page.offset; i < ids.size() && data.size() < page.limit; ++i) {
    if (const auto picture = Picture::Find(ids[i])) data.push_back(Describe(*picture, _address));
  }
  return Json{{"data", data}}.dump();
}

}  // namespace tessaly::sample
