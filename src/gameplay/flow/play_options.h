#pragma once

namespace tessaly::gameplay {

/// The player's settings that bear on colouring. A change holds from the next fill on.
struct PlayOptions {
  /// When a tap completes a colour, the palette selects the next.
  bool autoSwitch = true;
  /// The bucket fills its regions one by one, under its overlay.
  bool bucketAnimation = true;
  /// Drops of paint fly from every fill.
  bool colorSplatterEffect = true;
};

}  // namespace tessaly::gameplay
