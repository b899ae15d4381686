#pragma once

#include <span>
#include <vector>

#include "content/api/api_records.h"
#include "content/pictures/picture_play_record.h"

namespace tessaly::content {

/// What a package says of its picture. It has passed `CheckPlayable`, so no element is absent.
struct PictureMeta {
  PicturePlayRecord::GroupConfigs groupConfigs;
  PicturePlayRecord::RegionConfigs regionConfigs;
};

/// Throws `DecodeError` unless the groups are numbered from 1 without a hole, each has a colour,
/// and every region that they list is described once and listed once. An absent group is a hole;
/// an absent region is no region at all. Any thread.
void CheckPlayable(const PicturePlayRecord::GroupConfigs& groups,
                   const PicturePlayRecord::RegionConfigs& regions);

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
