// A deferred deep link.

#include "tools/fuzz/harness.h"
#include "tracking/links/deep_link_scheme.h"

namespace tessaly::fuzz {
namespace {

// Each value goes through both number parsers, though few are numbers; refusing one ends neither
// the loop nor the other parse.
void ReadParameters(std::string_view link) {
  for (const auto& [key, value] : tracking::ParseDeepLinkScheme(link)) {
    Check((key + value).find_first_of("?&=") == std::string::npos);
    Check(value.starts_with(tracking::PictureIdOf(value)));
    Accepts<std::invalid_argument>([&] { tracking::ParseDecimal(value); });
    Accepts<std::invalid_argument>([&] { Check(tracking::PictureIndexOf(value) >= 0); });
  }
}

}  // namespace

std::vector<Bytes> Seeds() {
  // The second link is percent-encoded throughout and ends in the largest 32-bit int, the edge for
  // a parser of indexes.
  return {BytesOf("tessaly://open?category=c7&id=starter-1~2&days=7"),
          BytesOf("tessaly%3A%2F%2Fopen%3Fid%3Da+b~2147483647")};
}

void Read(ByteView input) {
  Accepts<std::invalid_argument>([input] { ReadParameters(AsText(input)); });
  Accepts<std::invalid_argument>([input] { tracking::DecodedQueryOf(AsText(input)); });
}

}  // namespace tessaly::fuzz
