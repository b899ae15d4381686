#pragma once

// Reading a deep link such as "tessaly://open?category=c7&id=p1~2&days=7". Its query part is what
// follows the first "?", up to the next. Whatever is malformed throws std::invalid_argument.

#include <string>
#include <string_view>
#include <vector>

namespace tessaly::tracking {

struct SchemeParam {
  std::string key;
  std::string value;

  bool operator==(const SchemeParam&) const = default;
};
using SchemeParams = std::vector<SchemeParam>;

/// In the link's order, duplicates included, and not URL-decoded.
SchemeParams ParseDeepLinkScheme(std::string_view scheme);
/// The query part of the URL-decoded link.
std::string DecodedQueryOf(std::string_view scheme);

/// The value of an "id" is a picture's id, "~", and a position that counts from 1.
std::string PictureIdOf(std::string_view value);
/// That position as an index, from 0.
int PictureIndexOf(std::string_view value);

int ParseDecimal(std::string_view text);

}  // namespace tessaly::tracking
