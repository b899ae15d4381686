#pragma once

#include <string>

#include "tools/bench/bench_game.h"

namespace tessaly::bench {

/// Prints what a frame costs with all its pixels, in full-screen layers: the median frame of the
/// game as it stands, against blending an image of the screen's size over another.
void PrintWholeFrame(const std::string& scene, BenchGame& bench);

}  // namespace tessaly::bench
