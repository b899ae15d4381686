#pragma once

#include "engine/render/material.h"

namespace tessaly::gameplay {

/// What the texture given to an outline material holds.
enum class OutlineSource {
  Image,             ///< The package's outline as it was decoded.
  Ink,               ///< One channel: how much ink there is.
  SoftInk,           ///< The same, blurred so that its edges have no steps.
  MagnifiedSoftInk,  ///< That again, with texels larger than pixels.
};

/// Draws a picture's lines from the texture of whatever uses it: in ink, or, given the coloured
/// image, in deeper shades of that.
MaterialPtr MakeOutlineMaterial(OutlineSource source, const TexturePtr& filled = nullptr);

}  // namespace tessaly::gameplay
