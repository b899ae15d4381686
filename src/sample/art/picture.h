#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sample/drawing/drawing.h"

namespace tessaly::sample {

/// One picture of the sample content. All about it follows from its id, "FAMILY-NUMBER".
class Picture {
 public:
  /// Nothing unless the id is exactly that of a picture, so `id()` is safe in a path.
  static std::optional<Picture> Find(std::string_view id);

  std::string id() const;
  std::string_view family() const;
  int number() const { return _number; }

  bool wallpaper() const;

  /// Whether it is painted from a shaded image rather than in flat colours.
  bool colored() const;

  Drawing Draw() const;

 private:
  Picture(int family, int number) : _family(family), _number(number) {}

  int _family;
  int _number;
};

}  // namespace tessaly::sample
