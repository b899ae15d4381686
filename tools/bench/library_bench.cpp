#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "browse/library/library_view.h"
#include "engine/scene/stage.h"
#include "sample/sample_server.h"
#include "tools/bench/benchmarks.h"
#include "tools/bench/figure.h"
#include "tools/bench/whole_frame.h"

namespace tessaly::bench {
namespace {

constexpr int kDrawsGoal = 25;
constexpr double kLongListGoal = 1.2;

/// Has every category hold that many pictures, all on its first page. They repeat the thumbnails of
/// the real first page, which are still more than the atlas can keep.
void ServeListsOf(int length, sample::SampleServer& server) {
  server.Intercept([length](const sample::Request& request, sample::Answer& answer) {
    if (!request.path.starts_with("/client/category_paints")) return;
    auto body = nlohmann::json::parse(answer.body);
    const nlohmann::json real = std::exchange(body["data"], nlohmann::json::array());
    for (int i = 0; request.query.at("offset") == "0" && i < length; ++i) {
      body["data"].push_back(real[i % real.size()]);
      body["data"].back()["paint_id"] = "copy-" + std::to_string(i);
    }
    answer.body = body.dump();
  });
}

/// About sixty pictures down and back up.
void FlingDownAndUp(Driver& driver) {
  constexpr Vec2 kLow{375, 300}, kHigh{375, 800};
  for (const bool down : {true, false}) {
    for (int fling = 0; fling < 4; ++fling) {
      driver.Drag(down ? kLow : kHigh, down ? kHigh : kLow, 0.1f);
      driver.RunSeconds(0.8f);
    }
  }
}

FrameCosts FlingListOf(int length, BenchGame& bench) {
  ServeListsOf(length, *bench.game().localServer());
  bench.RunToLibrary();

  const auto* library = Stage::Get().root().GetAllInChildren<browse::LibraryView>().at(0);
  const browse::GridPager& pager = library->GetLibraryHorizontalSlider();
  browse::PictureGrid& grid = *pager.GridOf(pager.currentIndex());
  grid.SetContentOffset(grid.content().size().y / 4);

  // The first pass has the server draw the thumbnails; after it they come from the disk cache.
  FlingDownAndUp(bench.driver());
  bench.RunUntilIdle();
  bench.driver().TakeFrameCosts();

  FlingDownAndUp(bench.driver());
  FlingDownAndUp(bench.driver());
  return bench.driver().TakeFrameCosts();
}

double MeanRunningMs(const FrameCosts& costs) {
  double sum = 0;
  for (const Driver::FrameCost& cost : costs) sum += cost.time.runningMs;
  return sum / static_cast<double>(costs.size());
}

}  // namespace

void Library(const Launch& launch) {
  double shortListMs = 0;
  {
    BenchGame bench(launch.dataDir / "short");
    shortListMs = MeanRunningMs(FlingListOf(100, bench));
  }
  BenchGame bench(launch.dataDir / "long");
  const FrameCosts costs = FlingListOf(10'000, bench);
  PrintBusyFrames("Flinging the library", costs, kDrawsGoal);
  Print({"Flinging 10,000 pictures against 100: mean frame", MeanRunningMs(costs) / shortListMs,
         "×", kLongListGoal,
         fmt::format("running {:.3f} ms against {:.3f} ms", MeanRunningMs(costs), shortListMs)});
  PrintWholeFrame("Library full of cards", bench);
}

}  // namespace tessaly::bench
