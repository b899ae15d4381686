#pragma once

namespace tessaly::platform {

/// The screen as the game has it: the window's pixels, at the refresh rate of the monitor.
struct DisplayMode {
  static DisplayMode Current();

  int width = 0;
  int height = 0;
  /// Hertz; the usual rate where no monitor tells its own.
  int refreshRate = 60;
};

}  // namespace tessaly::platform
