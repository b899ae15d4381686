/*
 * Turns the two lists of a meta file into group and region records and refuses those that cannot
 * be played. `ParseJsonBytes` decodes the JSON, `ParseMeta` splits the lists and sorts the groups,
 * and `CheckPlayable` then tests the result as a whole. Bad input ends in a `DecodeError` at
 * whichever step meets it.
 */
#include "content/packages/meta_file_parser.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include <fmt/core.h>

#include "frame/util/parsing.h"
#include "frame/util/utils.h"

namespace tessaly::content {
namespace {

using GroupConfig = PicturePlayRecord::GroupConfig;
using RegionConfig = PicturePlayRecord::RegionConfig;

/// No font size and no position comes near this, on any canvas.
constexpr float kLargestMeasure = 1e6f;

// Surplus items pass and are ignored by the callers, so only a shortage fails. The message quotes
// at most 80 characters of the text.
std::vector<std::string_view> Items(std::string_view text, char separator, std::size_t atLeast) {
  std::vector<std::string_view> items = Split(text, separator);
  if (items.size() < atLeast) {
    throw DecodeError(fmt::format("\"{:.80}\" has fewer than {} items", text, atLeast));
  }
  return items;
}

template <class Number>
Number Parse(std::string_view text) {
  if (const auto number = ParseNumber<Number>(text)) return *number;
  throw DecodeError(fmt::format("\"{:.80}\" is not the number it should be", text));
}

// "3:ff8800:4,7" becomes group 3 with the colour "#ff8800" and the regions 4 and 7.
GroupConfig ParseGroup(std::string_view item) {
  const auto fields = Items(item, ':', 3);
  GroupConfig group{.index = Parse<int>(fields[0]), .color = "#" + std::string(fields[1])};
  for (const auto region : Split(fields[2], ',')) group.regionIndices.push_back(Parse<int>(region));
  return group;
}

// "0:4:10,90,50,20:12.7:30,55" becomes region 4, from x 10 to 50 and y 20 to 90, with font size 12
// and centre (30, 55).
RegionConfig ParseRegion(std::string_view item) {
  const auto fields = Items(item, ':', 5);
  const auto box = Items(fields[2], ',', 4);
  const auto position = Items(fields[4], ',', 2);
  return {.index = Parse<int>(fields[1]),
          .fontSize = std::trunc(Parse<float>(fields[3])),
          .centerX = Parse<float>(position[0]),
          .centerY = Parse<float>(position[1]),
          .x_min = Parse<int>(box[0]),
          .x_max = Parse<int>(box[2]),
          .y_min = Parse<int>(box[3]),
          .y_max = Parse<int>(box[1])};
}

std::unordered_set<int> CheckedRegions(const PicturePlayRecord::RegionConfigs& regions) {
  std::unordered_set<int> indices;
  for (const std::optional<RegionConfig>& region : regions) {
    if (!region) continue;
    if (!indices.insert(region->index).second) {
      throw DecodeError(fmt::format("Region {} is described twice", region->index));
    }
    for (const float measure : {region->fontSize, region->centerX, region->centerY}) {
      // Written this way round, the test also refuses NaN, for which any comparison with <= is
      // false.
      if (std::abs(measure) <= kLargestMeasure) continue;
      throw DecodeError(fmt::format("The number of region {} is out of all bounds", region->index));
    }
  }
  return indices;
}

void CheckColor(const GroupConfig& group) {
  try {
    Utils::ColorFromHexString(group.color);
  } catch (const std::invalid_argument&) {
    throw DecodeError(fmt::format("Group {} has no valid colour", group.index));
  }
}

}  // namespace

void CheckPlayable(const PicturePlayRecord::GroupConfigs& groups,
                   const PicturePlayRecord::RegionConfigs& regions) {
  if (groups.empty()) throw DecodeError("The picture has no colours");
  // Each listed region is struck from this set, so a second listing fails just like an unknown
  // one. Regions left over at the end are accepted.
  std::unordered_set<int> unclaimed = CheckedRegions(regions);
  for (int number = 0; const std::optional<GroupConfig>& group : groups) {
    ++number;
    if (!group || group->index != number) {
      throw DecodeError(fmt::format("There is no group {}", number));
    }
    CheckColor(*group);
    for (const int region : group->regionIndices) {
      if (unclaimed.erase(region) > 0) continue;
      throw DecodeError(
          fmt::format("Group {} lists the unknown or repeated region {}", number, region));
    }
  }
}

MetaFileParser::Result MetaFileParser::ParseJsonBytes(std::span<const std::uint8_t> jsonBytes) {
  // JSON that decodes to no value gives an empty result, which `ParseMeta` refuses.
  return JsonCodec<Result>::Decode(jsonBytes).value_or(Result{});
}

PictureMeta MetaFileParser::ParseMeta(const Result& detailJson) {
  if (!detailJson.indices || !detailJson.regions) {
    throw DecodeError("The meta file lacks its groups or its regions");
  }
  PictureMeta meta;
  for (const auto item : Split(*detailJson.indices, ';')) {
    meta.groupConfigs.push_back(ParseGroup(item));
  }
  // The file may name the groups in any order. A double number still fails: 1, 2, 2 has group 2
  // where 3 is due.
  std::ranges::sort(meta.groupConfigs, {}, [](const auto& group) { return group->index; });
  for (const auto item : Split(*detailJson.regions, ';')) {
    meta.regionConfigs.push_back(ParseRegion(item));
  }
  CheckPlayable(meta.groupConfigs, meta.regionConfigs);
  return meta;
}

}  // namespace tessaly::content
