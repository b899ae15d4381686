#pragma once

#include <span>
#include <vector>

#include "content/api/api_records.h"
#include "content/pictures/picture_play_record.h"

namespace tessaly::content {

/// What a package says of its picture. It has passed `CheckPlayable`.
struct PictureMeta {
  std::vector<PicturePlayRecord::GroupConfig> groupConfigs;
  std::vector<PicturePlayRecord::RegionConfig> regionConfigs;
};

/// Throws `DecodeError` unless the groups are numbered from 1 without a hole, each has a colour,
/// and every region that they list is described once and listed once. Any thread.
void CheckPlayable(const std::vector<PicturePlayRecord::GroupConfig>& groups,
                   const std::vector<PicturePlayRecord::RegionConfig>& regions);

/// Reads "detail.json", whose two members that matter are lists in a grammar of their own:
///
///     indices: NUMBER:COLOUR:REGION,REGION,...;...
///     regions: UNUSED:REGION:X_MIN,Y_MAX,X_MAX,Y_MIN:FONT_SIZE:X,Y;...
///
/// Both steps throw `DecodeError`. Any thread.
struct MetaFileParser {
  using Result = MetaFile;

  static Result ParseJsonBytes(std::span<const std::uint8_t> jsonBytes);
  static PictureMeta ParseMeta(const Result& detailJson);
};

}  // namespace tessaly::content
