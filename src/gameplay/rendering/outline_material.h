#pragma once

#include "engine/render/material.h"

namespace tessaly::gameplay {

/// What the texture given to an outline material holds.
enum class OutlineSource {
  Ink,           ///< One channel: how much ink there is.
  MagnifiedInk,  ///< The same, drawn so large that its edges need sharpening.
  Image,         ///< The package's outline as it was decoded.
};

/// Draws a picture's lines from the texture of whatever uses it: in ink, or, given the coloured
/// image, in darker shades of that.
MaterialPtr MakeOutlineMaterial(OutlineSource source, const TexturePtr& filled = nullptr);

}  // namespace tessaly::gameplay
