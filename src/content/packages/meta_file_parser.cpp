#include "content/packages/meta_file_parser.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include <fmt/core.h>

namespace tessaly::content {
namespace {

using GroupConfig = PicturePlayRecord::GroupConfig;
using RegionConfig = PicturePlayRecord::RegionConfig;

/// Empty items are kept.
std::vector<std::string_view> Split(std::string_view text, char separator,
                                    std::size_t atLeast = 1) {
  std::vector<std::string_view> items;
  for (std::size_t start = 0, end = 0; end != text.npos; start = end + 1) {
    end = text.find(separator, start);
    items.push_back(text.substr(start, end - start));
  }
  if (items.size() < atLeast) {
    throw DecodeError(fmt::format("\"{:.80}\" has fewer than {} items", text, atLeast));
  }
  return items;
}

template <class Number>
Number Parse(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);

  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) {
    throw DecodeError(fmt::format("\"{:.80}\" is not the number it should be", text));
  }
  return number;
}

GroupConfig ParseGroup(std::string_view item) {
  const auto fields = Split(item, ':', 3);
  GroupConfig group{.index = Parse<int>(fields[0]), .color = "#" + std::string(fields[1])};
  for (const auto region : Split(fields[2], ',')) group.regionIndices.push_back(Parse<int>(region));
  return group;
}

RegionConfig ParseRegion(std::string_view item) {
  const auto fields = Split(item, ':', 5);
  const auto box = Split(fields[2], ',', 4);
  const auto position = Split(fields[4], ',', 2);
  return {.index = Parse<int>(fields[1]),
          .fontSize = std::trunc(Parse<float>(fields[3])),
          .centerX = Parse<float>(position[0]),
          .centerY = Parse<float>(position[1]),
          .x_min = Parse<int>(box[0]),
          .x_max = Parse<int>(box[2]),
          .y_min = Parse<int>(box[3]),
          .y_max = Parse<int>(box[1])};
}

/// As many places as groups, each taken once, leaves no hole.
std::vector<GroupConfig> ParseGroups(std::string_view text) {
  const auto items = Split(text, ';');
  std::vector<GroupConfig> groups(items.size());
  for (const auto item : items) {
    GroupConfig group = ParseGroup(item);
    if (group.index < 1 || group.index > std::ssize(groups) || groups[group.index - 1].index != 0) {
      throw DecodeError(fmt::format("Group {} leaves a hole in the numbers", group.index));
    }
    groups[group.index - 1] = std::move(group);
  }
  return groups;
}

void CheckRegions(const PictureMeta& meta) {
  std::unordered_set<int> regions;
  for (const RegionConfig& region : meta.regionConfigs) {
    if (!regions.insert(region.index).second) {
      throw DecodeError(fmt::format("Region {} is described twice", region.index));
    }
  }
  for (const GroupConfig& group : meta.groupConfigs) {
    for (const int region : group.regionIndices) {
      if (regions.contains(region)) continue;
      throw DecodeError(fmt::format("Group {} lists the unknown region {}", group.index, region));
    }
  }
}

}  // namespace

MetaFileParser::Result MetaFileParser::ParseJsonBytes(std::span<const std::uint8_t> jsonBytes) {
  return JsonCodec<Result>::Decode(jsonBytes).value_or(Result{});
}

PictureMeta MetaFileParser::ParseMeta(const Result& detailJson) {
  if (!detailJson.indices || !detailJson.regions) {
    throw DecodeError("The meta file lacks its groups or its regions");
  }
  PictureMeta meta{.groupConfigs = ParseGroups(*detailJson.indices)};
  for (const auto item : Split(*detailJson.regions, ';')) {
    meta.regionConfigs.push_back(ParseRegion(item));
  }
  CheckRegions(meta);
  return meta;
}

}  // namespace tessaly::content
