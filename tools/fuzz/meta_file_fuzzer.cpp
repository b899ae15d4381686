// A package's "detail.json". An input of two lines is taken for its groups and its regions, so that
// their grammar is reached without having to keep the JSON around it sound.

#include <algorithm>
#include <set>

#include "content/packages/meta_file_parser.h"
#include "content/storage/decode_error.h"
#include "frame/util/parsing.h"
#include "frame/util/utils.h"
#include "tools/fuzz/harness.h"

namespace tessaly::fuzz {
namespace {

using content::MetaFileParser;

content::MetaFile MetaFileOf(ByteView input) {
  const auto lines = Split(AsText(input), '\n');
  if (lines.size() != 2) return MetaFileParser::ParseJsonBytes(input);
  return {.indices = std::string(lines[0]), .regions = std::string(lines[1])};
}

}  // namespace

std::vector<Bytes> Seeds() {
  const Bytes plain = BytesOf("1:ff0000:1\n0:1:0,9,9,0:12:5,5");
  const Bytes rich = BytesOf(
      "2:00FF7f:30;1:fc8fc8:1,2:more\n"
      "0:1:0,9,9,0:12.9:4.5,5;0:2:1,4,2,3:-3.5:1e2,7,8;:30:0,2047,9,0:64:9,9");
  return {plain, rich, BytesOf(content::JsonCodec<content::MetaFile>::Encode(MetaFileOf(plain)))};
}

void Read(ByteView input) {
  content::PictureMeta meta;
  const auto parse = [&] { meta = MetaFileParser::ParseMeta(MetaFileOf(input)); };
  if (!Accepts<content::DecodeError>(parse)) return;

  // What the game relies on when it builds a picture from the groups.
  std::set<int> listed;
  for (int number = 0; const auto& group : meta.groupConfigs) {
    Check(group && group->index == ++number);
    Utils::ColorFromHexString(group->color);
    for (const int region : group->regionIndices) {
      Check(listed.insert(region).second);
      Check(std::ranges::count(meta.regionConfigs, region, [](const auto& described) {
              Check(described.has_value());
              return described->index;
            }) == 1);
    }
  }
}

}  // namespace tessaly::fuzz
