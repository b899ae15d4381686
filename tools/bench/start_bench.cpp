/*
 * Times three starts of the game, from before the process existed until the screen reaches a given
 * state. Each hands `PrintStart` a condition to run to and a goal in seconds. They rely on their
 * order: the first start fills the data folder that the warm ones begin with.
 */
#include <fmt/core.h>
#include <sqlite3.h>

#include "browse/card/library_level_item.h"
#include "engine/scene/canvas_group.h"
#include "tools/bench/bench_game.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/figure.h"

namespace tessaly::bench {
namespace {

constexpr double kFirstStartGoalSeconds = 3;
constexpr double kWarmStartGoalSeconds = 1;

/// The opening screen takes another half second to fade away.
bool LibraryShows() {
  const Node* opening = Driver::FindVisible("Opening");
  // An opening screen that is gone counts as faded; one at full opacity still hides the library.
  return Driver::FindVisible("Library") && (!opening || opening->Get<CanvasGroup>()->alpha() < 1);
}

bool ThumbnailsShow() {
  int cards = 0, ready = 0;
  Driver::ForEachVisible([&](Node& node, Rect, int) {
    const auto* card = node.Get<browse::LibraryLevelItem>();
    cards += card != nullptr;
    ready += card && card->thumbnailReady();
  });
  // Without `cards > 0`, a library that has no cards yet would pass, as 0 equals 0. With 5 of 6
  // ready it goes on waiting.
  return LibraryShows() && cards > 0 && ready == cards;
}

/// Counts from before the program was loaded, with every frame drawn.
void PrintStart(const std::string& name, const Launch& launch, bool (*reached)(), double goal) {
  const auto seconds = [&launch] { return MillisecondsSince(launch.beganMs) / 1000; };
  BenchGame bench(launch.dataDir);
  const double windowOpen = seconds();
  // Set before the frames run, so that their drawing is part of the time.
  PerRun<SceneRenderer>().SetSkipPixels(false);
  bench.RunInRealTimeUntil(reached);
  Print({name, seconds(), " s", goal,
         fmt::format("window open after {:.2f} s; main thread running {:.2f} s", windowOpen,
                     WorkTime::Now().runningMs / 1000)});
  // Comes after the row is printed, so that the remaining work is finished but not counted.
  bench.RunUntilIdle();
}

}  // namespace

void FirstStart(const Launch& launch) {
  PrintStart("First start, until the screen is full of thumbnails", launch, ThumbnailsShow,
             kFirstStartGoalSeconds);
}

void WarmStart(const Launch& launch) {
  PrintStart("Warm start, until the library fades in", launch, LibraryShows, kWarmStartGoalSeconds);
}

void WarmStartBesideAnotherProgram(const Launch& launch) {
  // A program that has read the preferences once, and stays open, as a database browser does.
  sqlite3* other = nullptr;
  sqlite3_open_v2((launch.dataDir / "preferences.db").c_str(), &other, SQLITE_OPEN_READWRITE,
                  nullptr);
  sqlite3_exec(other, "SELECT count(*) FROM preferences", nullptr, nullptr, nullptr);
  PrintStart("Warm start beside a program that has the preferences open", launch, LibraryShows,
             kWarmStartGoalSeconds);
  // Closed only after the start is measured, since the open connection is what sets this case
  // apart.
  sqlite3_close(other);
}

}  // namespace tessaly::bench
