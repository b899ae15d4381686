/*
 * Cuts a deep link into its parameters, and the value of an "id" into a picture and an index. All
 * of it is splitting at single characters: SecondPiece demands that the separator is there and
 * throws otherwise, while FirstPiece makes no such demand.
 */
#include "tracking/links/deep_link_scheme.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "frame/util/parsing.h"

namespace tessaly::tracking {
namespace {

std::string FirstPiece(std::string_view text, char separator) {
  return std::string(Split(text, separator).front());
}

std::string SecondPiece(std::string_view text, char separator) {
  const std::vector<std::string_view> pieces = Split(text, separator);
  if (pieces.size() < 2) {
    throw std::invalid_argument('"' + std::string(text) + "\" has no " + separator);
  }
  return std::string(pieces[1]);
}

/// The byte of a leading "%41", if the text begins with such an escape.
std::optional<char> LeadingEscape(std::string_view text) {
  if (text.size() < 3 || text.front() != '%') return std::nullopt;
  unsigned char byte = 0;
  // Both digits must be used up. "%41" gives "A", but in "%4G" the parser stops after the 4, so
  // the "%" is kept as an ordinary character.
  if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) {
    return std::nullopt;
  }
  return static_cast<char>(byte);
}

std::string UrlDecoded(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const std::optional<char> escaped = LeadingEscape(text);
    decoded += escaped.value_or(text.front() == '+' ? ' ' : text.front());
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

}  // namespace

SchemeParams ParseDeepLinkScheme(std::string_view scheme) {
  const std::string query = SecondPiece(scheme, '?');
  SchemeParams params;
  for (const std::string_view item : Split(query, '&')) {
    // An item without "=" rejects the whole link, so "a=1&b" returns no parameters at all.
    params.push_back({FirstPiece(item, '='), SecondPiece(item, '=')});
  }
  return params;
}

// Decoding comes before the cut, so an escaped "?" separates too: "x?q=a%3Fb" gives "q=a".
std::string DecodedQueryOf(std::string_view scheme) { return SecondPiece(UrlDecoded(scheme), '?'); }

std::string PictureIdOf(std::string_view value) { return FirstPiece(value, '~'); }

int PictureIndexOf(std::string_view value) {
  const int position = ParseDecimal(SecondPiece(value, '~'));
  // "p1~2" gives index 1, while "p1~0" throws here.
  if (position < 1) throw std::invalid_argument("A position counts from 1");
  return position - 1;
}

int ParseDecimal(std::string_view text) {
  const std::optional<int> number = ParseNumber<int>(text);
  if (!number) throw std::invalid_argument('"' + std::string(text) + "\" is no whole number");
  return *number;
}

}  // namespace tessaly::tracking
