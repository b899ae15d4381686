#pragma once

#include <span>
#include <vector>

#include "content/api/api_records.h"
#include "content/pictures/picture_play_record.h"

namespace tessaly::content {

/// What a package says of its picture. The groups are numbered from 1 without a hole, and list only
/// regions that exist.
struct PictureMeta {
  std::vector<PicturePlayRecord::GroupConfig> groupConfigs;
  std::vector<PicturePlayRecord::RegionConfig> regionConfigs;
};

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
