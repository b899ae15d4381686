/*
 * Hashes an address over its UTF-16 code units, although the text is held as UTF-8, and rewrites
 * the scheme of web addresses.
 */
#include "content/pictures/url.h"

#include <bit>

#include <strings.h>

namespace tessaly::content {
namespace {

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string units;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<std::uint8_t>(utf8[at++]);
    // The leading ones give the sequence length: 0xC3 has two, so the mask 0x1f keeps 3, and a
    // following 0xA9 makes 0xE9.
    const int length = std::countl_one(lead);
    char32_t point = lead & (0x7f >> length);
    for (int read = 1; read < length && at < utf8.size(); ++read) {
      point = point << 6 | (utf8[at++] & 0x3f);
    }
    if (point < 0x10000) {
      units += static_cast<char16_t>(point);
    } else {
      // A surrogate pair: 0x1F600 becomes 0xD83D and 0xDE00.
      units += static_cast<char16_t>(0xd800 + ((point - 0x10000) >> 10));
      units += static_cast<char16_t>(0xdc00 + (point & 0x3ff));
    }
  }
  return units;
}

/// Two running hashes take the code units in turn, up to the first zero.
std::int32_t HashOf(std::string_view address) {
  // Unsigned, so that overflow wraps instead of being undefined.
  std::uint32_t lanes[] = {5381, 5381};
  int lane = 0;
  for (const char16_t unit : ToUtf16(address)) {
    if (unit == 0) break;
    lanes[lane] = (lanes[lane] * 33) ^ unit;
    lane = 1 - lane;
  }
  return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

}  // namespace

// The hash reads the stored address, so _address must stay declared before _hashCode.
Url::Url(std::string address, bool isLocal)
    : _address(std::move(address)), _hashCode(HashOf(_address)), _isLocal(isLocal) {}

std::string UpgradeToHttps(std::string address) {
  constexpr std::string_view kInsecure = "http://";
  if (strncasecmp(address.c_str(), kInsecure.data(), kInsecure.size()) == 0) {
    address.replace(0, kInsecure.size(), "https://");
  }
  return address;
}

}  // namespace tessaly::content
