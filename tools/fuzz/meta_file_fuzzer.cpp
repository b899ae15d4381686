// A package's "detail.json".

#include <algorithm>
#include <set>

#include "content/packages/meta_file_parser.h"
#include "content/storage/decode_error.h"
#include "frame/util/utils.h"
#include "tools/fuzz/harness.h"

namespace tessaly::fuzz {
namespace {

using content::MetaFileParser;
using RegionConfig = content::PicturePlayRecord::RegionConfig;

Bytes MetaFile(std::string indices, std::string regions) {
  return BytesOf(content::JsonCodec<content::MetaFile>::Encode(
      content::MetaFile{"2048,2048", "0,0", std::move(indices), std::move(regions)}));
}

}  // namespace

std::vector<Bytes> Seeds() {
  return {
      MetaFile("1:ff0000:1", "0:1:0,9,9,0:12:5,5"),
      MetaFile("2:00FF7f:300;1:fc8fc8:1,2:more",
               "0:1:0,9,9,0:12.9:4.5,5;0:2:10,40,20,30:-3.5:1e2,7,8;:300:0,2047,2047,0:64:9,9")};
}

void Read(ByteView input) {
  content::PictureMeta meta;
  const auto parse = [&] {
    meta = MetaFileParser::ParseMeta(MetaFileParser::ParseJsonBytes(input));
  };
  if (!Accepts<content::DecodeError>(parse)) return;

  // What the game relies on when it builds a picture from the groups.
  std::set<int> listed;
  for (int number = 0; const auto& group : meta.groupConfigs) {
    Check(group.index == ++number);
    Utils::ColorFromHexString(group.color);
    for (const int region : group.regionIndices) {
      Check(listed.insert(region).second);
      Check(std::ranges::count(meta.regionConfigs, region, &RegionConfig::index) == 1);
    }
  }
}

}  // namespace tessaly::fuzz
