#pragma once

#include <compare>
#include <cstdint>

#include "content/pictures/url.h"

namespace tessaly::images {

/// What the caches know an image by: the hash code of its address. Local files are kept apart, so
/// that no address from a server can stand for one.
struct ImageKey {
  explicit ImageKey(const content::Url& url) : hashCode(url.hashCode()), local(url.isLocal()) {}

  auto operator<=>(const ImageKey&) const = default;

  std::int32_t hashCode;
  bool local;
};

}  // namespace tessaly::images
