#pragma once

#include "engine/core/work_time.h"

namespace tessaly::inline engine {

/// What drawing has cost in this run so far, into the window and into textures alike. The cost of
/// a frame is the difference between two readings.
struct RenderStats {
  long drawCalls = 0;
  WorkTime inDriver;  ///< What the main thread spent inside the driver.

  static RenderStats Total();

  RenderStats operator-(const RenderStats& earlier) const {
    return {drawCalls - earlier.drawCalls, inDriver - earlier.inDriver};
  }
};

}  // namespace tessaly::inline engine
