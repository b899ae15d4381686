#include <nlohmann/json.hpp>

#include "browse/library/library_view.h"
#include "engine/scene/stage.h"
#include "sample/sample_server.h"
#include "tools/bench/bench_game.h"

namespace tessaly::bench {
namespace {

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

/// The goal: 2 ms at the 99th percentile in 25 draws, and the same for any length of list.
void LibraryFling(benchmark::State& state) {
  BenchGame bench;
  ServeListsOf(static_cast<int>(state.range(0)), *bench.game().localServer());
  bench.RunToLibrary();

  const auto* library = Stage::Get().root().GetAllInChildren<browse::LibraryView>().at(0);
  const browse::GridPager& pager = library->GetLibraryHorizontalSlider();
  browse::PictureGrid& grid = *pager.GridOf(pager.currentIndex());
  grid.SetContentOffset(grid.content().size().y / 4);

  // The first pass has the server draw the thumbnails; after it they come from the disk cache.
  FlingDownAndUp(bench.driver());
  bench.RunUntilIdle();
  bench.driver().TakeFrameCosts();

  for ([[maybe_unused]] auto pass : state) FlingDownAndUp(bench.driver());
  bench.ReportFrames(state);
}

BENCHMARK(LibraryFling)->Arg(100)->Arg(10'000)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly::bench
