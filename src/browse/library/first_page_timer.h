#pragma once

#include <string>

namespace tessaly::browse {

/// Times how long the player waits for the first pictures of a category, once in a run for each
/// category, whichever page shows it.
struct FirstPageTimer {
  /// How many thumbnails make a first page.
  static constexpr int kPictureCount = 6;

  /// Only the first call for a category counts.
  static void Start(int categoryIndex);
  /// A measurement that is running is never reported.
  static void GiveUp(int categoryIndex);
  /// Fires `FirstPageLoaded` if the measurement is running, and ends it.
  static void Finish(int categoryIndex, const std::string& name);
};

}  // namespace tessaly::browse
