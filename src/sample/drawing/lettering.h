#pragma once

#include <string>
#include <string_view>

#include "sample/drawing/geometry.h"

namespace tessaly::sample {

/// The outline of a line of text, one unit to the em, with its baseline starting at the origin.
/// Throws if the font cannot be read.
Path Lettering(const std::string& fontFile, std::string_view text);

}  // namespace tessaly::sample
