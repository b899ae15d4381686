#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaly::platform {

/// A well-formed http or https address.
struct WebAddress {
  static std::optional<WebAddress> Parse(std::string_view url);

  /// With spaces escaped.
  std::string text;
  bool secure = false;
  bool loopback = false;
};

}  // namespace tessaly::platform
