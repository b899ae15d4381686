#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tessaly::tracking {

/// The decimal integer that a text from outside holds, blanks around it aside. Nothing if it holds
/// anything else, or too large a number.
inline std::optional<int> WholeNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);

  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace tessaly::tracking
