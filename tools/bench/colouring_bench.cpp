/*
 * Two Google Benchmark cases on a large mosaic picture: one reports what frames cost while it is
 * painted and pinched, the other sets a start from disk against merely reading, decoding and
 * uploading its images. Both bring a game of their own to the open picture through
 * `OpenLargePicture`, so that the first opening stays outside the timed loops.
 */
#include <chrono>

#include "content/pictures/picture_resource_path_helper.h"
#include "engine/scene/stage.h"
#include "frame/events/events.h"
#include "frame/services/file_service.h"
#include "gameplay/flow/open_picture.h"
#include "platform/codecs/image_codecs.h"
#include "sample/sample_server.h"
#include "tools/bench/bench_game.h"
#include "tools/playtest/colourist.h"
#include "tools/playtest/script.h"

namespace tessaly::bench {
namespace {

using Paths = content::PictureResourcePathHelper;

void OpenLargePicture(BenchGame& bench) {
  bench.RunToLibrary();
  playtest::RunLine(bench.game(), "push Game " + sample::MosaicPictureId(5000));
  bench.game().Until(EventTypes::PicturePrepareFinished);
  bench.RunUntilIdle();
}

double RealSecondsOf(const std::function<void()>& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

/// The goal: 2 ms at the 99th percentile in 30 draws.
void PaintAndPinch(benchmark::State& state) {
  BenchGame bench;
  OpenLargePicture(bench);
  playtest::Colourist colourist(bench.driver());
  // Discards the frames that opening took, which would otherwise count among those reported after
  // the loop.
  bench.driver().TakeFrameCosts();

  for ([[maybe_unused]] auto pass : state) {
    for (const float factor : {2.0f, 0.5f}) {
      bench.driver().Pinch({375, 720}, factor);
      colourist.Paint(150);
    }
  }
  bench.ReportFrames(state);
}

/// The goal: 1.5 times as long as it takes just to decode and upload the images, one by one.
void StartPictureOnDisk(benchmark::State& state) {
  BenchGame bench;
  OpenLargePicture(bench);
  auto& controller =
      Stage::Get().root().GetAllInChildren<gameplay::PictureGameplayView>().at(0)->controller();
  // Taken before the first `Dispose`, because the loop closes the very game that this is read
  // from.
  const PicturePtr level = controller.picture()->level;

  double bare = 0, whole = 0;
  for ([[maybe_unused]] auto pass : state) {
    controller.Dispose();
    bare += RealSecondsOf([&] {
      for (const std::string& file : {Paths::Stencil(level->id), Paths::Outline(level->id)}) {
        Texture::Create(platform::DecodeImage(*FileService::ReadAllBytes(file)));
      }
    });
    const double seconds = RealSecondsOf([&] {
      const Task<> start = controller.StartGame(level, ViewType::None, "");
      if (!bench.driver().RunUntil([&] { return start.done(); })) state.SkipWithError("No start");
    });
    // Under `UseManualTime` only the seconds given here count, so neither `Dispose` nor the bare
    // loading enters the reported time.
    state.SetIterationTime(seconds);
    whole += seconds;
  }
  // A ratio of sums over all passes: 1.2 s of starts against 0.8 s of bare loading gives 1.5.
  state.counters["timesBare"] = whole / bare;
}

BENCHMARK(PaintAndPinch)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(StartPictureOnDisk)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly::bench
