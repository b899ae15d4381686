#pragma once

#include <vector>

#include "engine/loop/driver.h"

namespace tessaly::playtest {

/// What a stretch of frames cost the main thread, the time inside the graphics driver apart.
struct FrameStats {
  int frames = 0;
  double cpuMsP50 = 0;
  double cpuMsP99 = 0;
  double cpuMsMax = 0;
  long drawCallsMax = 0;

  static FrameStats Of(const std::vector<Driver::FrameCost>& costs,
                       double WorkTime::* clock = &WorkTime::realMs);
};

/// The most memory that the process has held so far, since it began to run this program.
double PeakRssMb();
/// What it holds now.
double CurrentRssMb();

}  // namespace tessaly::playtest
