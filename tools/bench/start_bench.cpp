#include <fmt/core.h>

#include "browse/card/library_level_item.h"
#include "tools/bench/bench_game.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/figure.h"

namespace tessaly::bench {
namespace {

constexpr double kFirstStartGoalSeconds = 3;
constexpr double kWarmStartGoalSeconds = 1;

bool LibraryShows() { return Driver::FindVisible("Library") && !Driver::FindVisible("Opening"); }

bool ThumbnailsShow() {
  int cards = 0, ready = 0;
  Driver::ForEachVisible([&](Node& node, Rect, int) {
    const auto* card = node.Get<browse::LibraryLevelItem>();
    cards += card != nullptr;
    ready += card && card->thumbnailReady();
  });
  return LibraryShows() && cards > 0 && ready == cards;
}

/// Counts from before the program was loaded, with every frame drawn.
void PrintStart(const std::string& name, const Launch& launch, bool (*reached)(), double goal) {
  const auto seconds = [&launch] { return MillisecondsSince(launch.beganMs) / 1000; };
  BenchGame bench(launch.dataDir);
  const double windowOpen = seconds();
  PerRun<SceneRenderer>().SetSkipPixels(false);
  bench.RunInRealTimeUntil(reached);
  Print({name, seconds(), " s", goal,
         fmt::format("window open after {:.2f} s; {:.2f} s more in the driver", windowOpen,
                     RenderStats::Total().inDriver.realMs / 1000)});
  bench.RunUntilIdle();
}

}  // namespace

void FirstStart(const Launch& launch) {
  PrintStart("First start, until the screen is full of thumbnails", launch, ThumbnailsShow,
             kFirstStartGoalSeconds);
}

void WarmStart(const Launch& launch) {
  PrintStart("Warm start, until the opening screen has gone", launch, LibraryShows,
             kWarmStartGoalSeconds);
}

}  // namespace tessaly::bench
