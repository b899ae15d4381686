#pragma once

namespace tessaly::inline engine {

/// What drawing has cost in this run so far, into the window and into textures alike. The cost of
/// a frame is the difference between two readings.
struct RenderStats {
  long drawCalls = 0;
  double glSeconds = 0;  ///< Real time that the main thread spent inside the driver.

  static RenderStats Total();

  RenderStats operator-(const RenderStats& earlier) const {
    return {drawCalls - earlier.drawCalls, glSeconds - earlier.glSeconds};
  }
};

}  // namespace tessaly::inline engine
