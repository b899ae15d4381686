#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/bitmap.h"

namespace tessaly::images {

/// Downloaded images on the device: a file for each, named after the hash code of its address, and
/// a registry file that lists them. Writing happens on the thread pool, and an image is listed only
/// once its file is whole. A write that fails is logged and hinders no later one.
class ImageDiskCache {
 public:
  /// Makes the folder and reads the registry. One that cannot be read counts as empty.
  explicit ImageDiskCache(std::string folder);

  bool Contains(std::int32_t hashCode) const;
  std::string PathOf(std::int32_t hashCode) const;

  void Store(std::int32_t hashCode, Bytes image);
  /// For an image whose file has turned out to be gone or damaged.
  void Forget(std::int32_t hashCode);

 private:
  class Registry;

  std::string _folder;
  std::shared_ptr<Registry> _registry;
};

}  // namespace tessaly::images
